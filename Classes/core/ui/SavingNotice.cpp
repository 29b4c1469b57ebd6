/*
 * Keeps a toast on screen while the store reports that it cannot write. Each update() compares the
 * store's trouble with the one last told of, then decides whether to take the toast down, leave it
 * or raise it in the running scene. The toast belongs to its scene, so a watch on it tells whether
 * the pointer to it may still be used.
 */
#include "core/ui/SavingNotice.h"

#include "core/LanguageTranslator.h"
#include "core/Singleton.h"
#include "core/ui/Toasts.h"
#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace quillo {

namespace {
SavingNotice* instance = nullptr;
/// Over everything else of a scene.
constexpr int NoticeZ = 1000;
} // namespace

SavingNotice& SavingNotice::get()
{
    return *instanceIn(instance);
}

void SavingNotice::allow()
{
    m_allowed = true;
    update();
}

bool SavingNotice::isDue() const
{
    // A touch silences only the trouble it was shown for; a different one is due at once, even
    // before update() has noted it. Whether allow() has been called plays no part.
    return store().trouble() && !(m_trouble == store().trouble() && m_closed);
}

void SavingNotice::update()
{
    const std::optional<Unwritable>& trouble = store().trouble();
    // Also true when the trouble has ended, which is how the toast comes down. Resetting m_closed
    // lets the next trouble show although the last was dismissed.
    if (trouble != m_trouble) {
        takeDown();
        m_trouble = trouble;
        m_closed = false;
    }
    if (!m_trouble || m_closed || !m_allowed)
        return;
    if (m_shown && m_shown->isActive() && m_notice->getScene() == director().getRunningScene())
        return;
    // One that went with its scene stands in the next one as it stood, once that has come in.
    if (!director().isChangingScene())
        show(!m_shown);
}

void SavingNotice::show(bool fadeIn)
{
    Scene* scene = director().getRunningScene();
    if (!scene)
        return;
    // Clears m_shown, so the caller works out `fadeIn` from it beforehand.
    takeDown();
    m_notice = scene->addChild(make<Toasts>("ProgressNotSaved", textFor(*m_trouble)), {.z = NoticeZ});
    // Without this mark the next update() would find no active toast and raise it again.
    m_notice->closeOnTouch([this] { m_closed = true; });
    if (!fadeIn)
        m_notice->showAtOnce();
    m_shown = stage().watches.add(*m_notice);
}

void SavingNotice::takeDown()
{
    // The watch is asked first because the toast may have gone with its scene, leaving m_notice
    // dangling.
    if (m_shown && m_shown->isActive())
        m_notice->removeFromParent();
    m_shown = nullptr;
    m_notice = nullptr;
}

std::string SavingNotice::textFor(const Unwritable& trouble)
{
    using enum Unwritable::Cause;
    // NoPermission leaves the switch for the return after it, which also serves as the fallback. A
    // null remedy, as for ReadOnly, leaves that line out of the text.
    const auto [cause, remedy] = [&]() -> std::pair<const char*, const char*> {
        switch (trouble.cause) {
        case OtherOwner: return {"NotSavedOtherOwner", "NotSavedChown"};
        case ReadOnly: return {"NotSavedReadOnly", nullptr};
        case DiskFull: return {"NotSavedDiskFull", "NotSavedFreeSpace"};
        case NoPermission: break;
        }
        return {"NotSavedNoPermission", "NotSavedChmod"};
    }();
    std::string text = translate(cause) + "\n" + trouble.folder;
    if (remedy)
        text += "\n" + translate(remedy);
    if (const std::string fix = trouble.fix(); !fix.empty())
        text += "\n" + fix;
    return text;
}

} // namespace quillo
