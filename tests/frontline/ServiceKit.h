#pragma once
// The framework's services as the start-up registers them, for tests that build a player by
// hand: every component that looks the player up asks the locator, and a missing service is an
// error in the log.
#include <memory>

#include "frontline/GameModeService.h"
#include "frontline/IGameModeService.h"
#include "frontline/ServiceLocator.h"

namespace frontline_test {

/// Starts a fresh locator holding a game-mode service (the sound service is left out: a test
/// that needs it registers its own).
inline void RegisterGameModeService() {
    Solvane::Frontline::ServiceLocator::Initialize();
    Solvane::Frontline::ServiceLocator::Current().Register<Solvane::Frontline::IGameModeService>(
        std::make_unique<Solvane::Frontline::GameModeService>());
}

}  // namespace frontline_test
