// The palm screen's commands: navigation, the menu and the game as a whole.
// The property, staff and service commands are in CommandsProperty.cpp.
#include "model/Game.h"
#include "model/ProgramFolder.h"
#include "persist/Autosave.h"
#include "persist/DebugLog.h"
#include "persist/GameStartup.h"
#include "persist/SaveGame.h"
#include "ui/Main.h"
#include "ui/Palmscreen.h"
#include "ui/Ruler.h"

#include <fstream>
#include <sstream>
#include <string>

// Plays the click unless the press is a held repetition or lands on the buy-building area, then
// offers the area to the game, property and service command groups in that order. The first group
// that returns true claims the area; an area no group claims is reported as an error. The screen
// is redrawn in every case.
void TformMain::ProcessPalmScreenClick() {
    const uint8_t area = mPalm->LastHotArea;
    if (!mRepeatClick && area != phBuyBuilding) PlayNamed("click");
    if (!PalmGameCommand(area) && !PalmPropertyCommand(area) && !PalmServiceCommand(area))
        ReportError("Invalid PalmScreen->LastHotArea in TformMain::ProcessPalmScreenClick: " +
                    std::to_string(area));
    Invalidate();
}

// Returns false for any area outside navigation, the tabs, the menu and difficulty choice, so that
// the caller can try the property and service groups next.
bool TformMain::PalmGameCommand(uint8_t area) {
    GPalmScreen& palm = *mPalm;
    switch (area) {
    case phScrollUp:
        palm.SetScroll(palm.mScrollY - ScrollStep);
        // Only the single-step arrows start the timed repetition; page up and page down act once
        // per press.
        StartRepeat(maPalm, area);
        return true;
    case phScrollDown:
        palm.SetScroll(palm.mScrollY + ScrollStep);
        StartRepeat(maPalm, area);
        return true;
    case phPageUp:
        palm.SetScroll(palm.mScrollY - PalmViewHeight);
        return true;
    case phPageDown:
        palm.SetScroll(palm.mScrollY + PalmViewHeight);
        return true;
    case phThumb:
        mDraggingThumb = true;
        return true;
    case phPrevBuilding:
        palm.SetPage(palm.mPageIndx - 1);
        return true;
    case phNextBuilding:
        palm.SetPage(palm.mPageIndx + 1);
        return true;
    case phTabDetails:
        palm.SetMode(pmDetails);
        return true;
    case phTabStatistics:
        palm.SetMode(pmStatistics);
        return true;
    case phTabManage:
        palm.SetMode(pmManage);
        return true;
    case phBack:
        ShowDefaultPage();
        return true;
    case phFindBuilding:
        palm.SetMode(pmNewBuilding);
        return true;
    case phMenuAbout:
        mPrompts->About();
        return true;
    case phMenuContinue:
        ContinueCommand();
        return true;
    case phMenuNewGame:
        // If the player declines to leave unsaved play, the palm keeps its current page.
        if (MayLeaveGame()) palm.SetMode(pmNewGame);
        return true;
    case phMenuLoadGame:
        LoadGameCommand();
        return true;
    case phMenuSaveGame:
        SaveGameCommand();
        return true;
    case phMenuExit:
        // Only raises a flag, because OnMouseDown closes the window once the running command has
        // returned.
        mCloseRequested = true;
        return true;
    case phDifficulty0:
    case phDifficulty1:
    case phDifficulty2:
    case phDifficulty3:
        // The four difficulty areas are consecutive, so the subtraction gives 0 to 3; for example,
        // phDifficulty2 gives 2. The session is prepared before NewGame and started after it, so
        // that it records the new game's difficulty and start time. MarkKept then makes the fresh
        // game count as kept.
        mSession.Prepare();
        GameState.Difficulty = static_cast<uint8_t>(area - phDifficulty0);
        NewGame();
        mSession.StartNew(GameState.Difficulty, static_cast<int32_t>(GameState.StartTime));
        MarkKept();
        ShowDefaultPage();
        return true;
    default:
        return false;
    }
}

namespace {

// Loads a game and, when it loaded, begins a session recording with its bytes.
bool LoadRecorded(SessionFile& session, const std::string& path) {
    // The file's bytes are read before LoadGame runs, so the recording holds the file as it was on
    // disk when loaded.
    std::ifstream f(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << f.rdbuf();
    if (!LoadGame(path)) return false;
    // The recording is only restarted after a successful load, so a failed load leaves the current
    // session recording as it was.
    session.Prepare();
    session.StartLoaded(bytes.str());
    return true;
}

} // namespace

void TformMain::ContinueCommand() {
    // Continue loads the autosave without asking MayLeaveGame, and shows the default page whether
    // or not the load succeeded.
    if (LoadRecorded(mSession, AutosavePath())) MarkKept();
    ShowDefaultPage();
}

void TformMain::LoadGameCommand() {
    if (!MayLeaveGame()) return;
    const std::optional<std::string> path = mPrompts->ChooseLoadFile(SaveFolder());
    if (!path) return;
    // A failed load leaves the running game as it was; redrawing it is harmless.
    if (LoadRecorded(mSession, *path)) MarkKept();
    mPalm->UpdateInternalScreen();
    mRuler->UpdateStrip();
}

void TformMain::SaveGameCommand() {
    const std::optional<std::string> path = mPrompts->ChooseSaveFile(SaveFolder());
    // A cancelled dialog or a failed save leaves the kept state unchanged, so the play still
    // counts as unsaved.
    if (path && SaveGame(*path)) MarkKept();
}

void TformMain::Apply(const ActionResult& r) {
    // Only ever raises the flag; nothing here clears it.
    if (r.Changed) mChangedSinceKept = true;
    switch (r.Prompt) {
    case PromptKind::Message:
        mPrompts->Message(r.Text, r.Caption);
        break;
    default:
        break;
    }
    // The order is: the message first, then the sound, then the page change, then the palm redraw.
    if (!r.Sound.empty()) PlayNamed(r.Sound);
    if (r.DefaultPage) ShowDefaultPage();
    if (r.UpdateScreen) mPalm->UpdateInternalScreen();
}
