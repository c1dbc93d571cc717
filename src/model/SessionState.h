// The saved fields beside the records, grouped so that the running game, a decoded
// file and a recording copy them as wholes rather than field by field.
#pragma once

#include <cstdint>

// What the panels show, saved with a game so that a loaded game looks as it did.
// The palm screen, the ruler and the plan page read and write these fields.
struct ViewState {
    uint32_t PlanWord = 0;             // a plan-page word nothing else uses
    uint8_t PalmMode = 0;              // mData.Mode
    int32_t PalmPageIndx = 0;          // mPageIndx
    int32_t PalmLastHotIndex = 0;      // LastHotIndex
    int32_t PalmScrollY = 0;           // mScrollY
    uint8_t PalmContinueAvailable = 0; // mContinueAvailable
    uint8_t RulerTab = 0;              // mTab
    int32_t RulerScrollX = 0;          // mScrollX

    bool operator==(const ViewState&) const = default;
};

// The selections and the view: navigation changes these without a request.
struct SessionView {
    int32_t SelectedProperty = -1;
    int32_t SelectedSlot = -1;
    int32_t SelectedCharacter = -1;
    int32_t SelectedGroup = -1;
    ViewState View;

    bool operator==(const SessionView&) const = default;
};

// The saved numbers of the game as a whole.
struct SavedScalars {
    int32_t Cash = 0;
    double GameTime = 0;
    double StartTime = 0;
    uint8_t Difficulty = 0;
    int32_t ClockSpeed = 0;
    bool GameInProgress = false;
};
