// The stop-icon box for failed saves and loads and the general error report,
// drawn inside the shown main window like every dialog of the game: a plain
// grey box with a red stop sign, the text and one OK button.
#pragma once

#include "platform/Window.h"

#include <string>

class StopBox : public Window {
public:
    explicit StopBox(EventLoop& loop);

    // Opens the box over the loop's main window and waits for OK, Enter or
    // Escape. False when it could not be opened (no shown main window).
    bool Run(const std::string& caption, const std::string& text);

    // Window coordinates of the OK button once the box is laid out.
    Rect OkButton() const;

protected:
    void OnPaint(Canvas& canvas) override;
    void OnMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void OnMouseMove(ShiftState shift, int x, int y) override;
    bool OnKeyDown(int key, ShiftState shift) override;

private:
    std::string mCaption;
    std::string mText;
    int mWidth = 0;
    int mHeight = 0;
    int mTextHeight = 0;
};
