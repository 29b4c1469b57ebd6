#pragma once

// What the source file of a screen or a pop-up builds with. Headers include only what they name.

#include "core/EventNames.h"
#include "core/GameManager.h"
#include "core/HostRequests.h"
#include "core/LanguageTranslator.h"
#include "core/Languages.h"
#include "core/Sounds.h"
#include "core/StoreKeys.h"
#include "core/Wallet.h"
#include "core/ui/Buttons.h"
#include "core/ui/Images.h"
#include "core/ui/Labels.h"
#include "core/ui/Layout.h"
#include "core/ui/Panels.h"
