/*
 * Keeps a plain pointer to the application built last, which a destructor clears only if it still
 * points to that object.
 */
#include "engine/app/Application.h"

namespace engine {

namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application()
{
    currentApplication = this;
}

Application::~Application()
{
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::current()
{
    return currentApplication;
}

} // namespace engine
