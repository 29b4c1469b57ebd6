#pragma once

#include "core/popup/PopUp.h"
#include "engine/scene/TextField.h"

namespace quillo {

/// Sets the player's name and avatar. Both are stored as they change; the screen shows them once this has closed.
class ProfilePopUp final : public PopUp {
public:
    explicit ProfilePopUp(Callback onResult);

    void onClosing() override;

private:
    void buildNameRow();
    void createAvatars();
    void avatarAction(MenuItem& sender);
    void markSelected(const Node& avatar);
    void textFieldEvent(TextField& field, TextField::Event event);
    void storeTypedName();

    Sprite* m_pAvatarSprite = nullptr;
    Node* m_pSelectionMark = nullptr;
    TextField* m_pTextField = nullptr;
    MenuItem* m_pCloseButton = nullptr;
    bool m_bHasTyped = false; ///< The field starts empty: until something is typed, its text is not a name.
};

} // namespace quillo
