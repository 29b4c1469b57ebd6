/*
 * Declares the drawer: the constructor builds all its rows, and the override sees each press
 * before the base class does.
 */
#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// The career screen's side drawer.
class MenuPopUp final : public PopUp {
public:
    explicit MenuPopUp(Callback onResult);

    void OnButtonPressed(MenuItem& sender) override;

private:
    void buildHeader();
    void buildRows();
    void addCaption(float y, std::string_view icon, float iconScale, std::string_view textTag);
};

} // namespace quillo
