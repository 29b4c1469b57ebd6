/*
 * Provides one shared JNIGameInterface, built at the first call to sharedInapp().
 */
#include "core/host/JNIGameInterface.h"

namespace quillo {

JNIGameInterface* JNIGameInterface::sharedInapp()
{
    static JNIGameInterface instance;
    return &instance;
}

} // namespace quillo
