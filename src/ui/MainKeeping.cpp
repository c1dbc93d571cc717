// Keeping the running game: the autosave during play, and the question before
// unsaved play is left for another game.
#include "model/Game.h"
#include "persist/Autosave.h"
#include "persist/DebugLog.h"
#include "ui/Main.h"

void TformMain::Autosave() {
    mAutosave.Restart();
    std::string error;
    if (SaveGameQuietly(AutosavePath(), error)) {
        mAutosaveFailing = false;
    } else if (!mAutosaveFailing) {
        mAutosaveFailing = true;
        AppendDebugLine("Autosave failed, tried again later: " + error);
    }
    // A crash then loses no more of the recording than of the game.
    mSession.Flush();
}

bool TformMain::UnsavedPlay() const {
    return GameState.GameInProgress && GameState.PropertyCount() > 0 &&
           (mChangedSinceKept || GameState.GameTime != mKeptTime);
}

void TformMain::MarkKept() {
    mKeptTime = GameState.GameTime;
    mChangedSinceKept = false;
}

bool TformMain::MayLeaveGame() {
    if (!UnsavedPlay()) return true;
    // Only Yes leaves; Enter and Escape answer neither.
    return mPrompts->Question("Your current game has not been saved. Do you want to leave it?",
                              "Quelbrin") == mrYes;
}
