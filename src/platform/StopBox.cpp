/*
 * Draws a fixed-width stop message box with a caption bar, a stop sign, wrapped text and an OK
 * button, shown as a modal layer inside the main window. Run measures the text, sizes the box,
 * creates it over the main window and calls ShowModal. OnPaint draws from the mCaption, mText and
 * mTextHeight that Run set. A left click inside OK, or Return, Escape or Space, sets the result to
 * OK.
 */
#include "platform/StopBox.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/EventLoop.h"

#include <algorithm>

namespace {

constexpr int BoxWidth = 340;
constexpr int TitleHeight = 20;
constexpr int IconLeft = 14, IconTop = TitleHeight + 14, IconSize = 32;
constexpr int TextLeft = IconLeft + IconSize + 14;
constexpr int TextRight = BoxWidth - 16;
constexpr int ButtonWidth = 75, ButtonHeight = 22;
// The game's cursor entries: the pointer, and the hand over a button.
constexpr int NormalCursor = 3, HotCursor = 4;

constexpr Color Face = RGB(236, 233, 226);
constexpr Color Shadow = RGB(128, 124, 118);
constexpr Color Dark = RGB(60, 58, 55);
constexpr Color Title = RGB(92, 36, 28);
constexpr Color StopRed = RGB(196, 28, 28);
constexpr Color White = RGB(255, 255, 255);

void SetTextFont(Canvas& c, bool bold) {
    c.SetFont("Arial", 8);
    c.SetBold(bold);
    c.SetUnderline(false);
}

// A red octagon with a white bar, row by row: the canvas has no polygons.
void DrawStopSign(Canvas& c, int left, int top, int size) {
    // The corners are cut diagonally: for size 32, cut is 9, so row 0 is inset 9 and row 8 inset
    // 1, the middle rows span the full width, and row 31 is inset 9 again.
    const int cut = size * 29 / 100;
    c.SetPenWidth(1);
    for (int y = 0; y < size; ++y) {
        int inset = 0;
        if (y < cut) inset = cut - y;
        if (y >= size - cut) inset = y - (size - cut) + 1;
        c.SetPenColor(StopRed);
        c.Line(left + inset, top + y, left + size - inset, top + y);
    }
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(White);
    c.FillRect(Rect{left + 7, top + size / 2 - 3, left + size - 7, top + size / 2 + 3});
}

void DrawButton(Canvas& c, const Rect& r, const std::string& label) {
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(Face);
    c.FillRect(r);
    c.SetPenWidth(1);
    c.SetPenColor(White);
    // A white top and left edge and a dark bottom and right edge give a raised look, then a dark
    // frame is drawn one pixel outside r.
    c.Line(r.left, r.bottom - 1, r.left, r.top);
    c.LineTo(r.right - 1, r.top);
    c.SetPenColor(Dark);
    c.Line(r.right - 1, r.top, r.right - 1, r.bottom - 1);
    c.LineTo(r.left - 1, r.bottom - 1);
    c.SetPenColor(Dark);
    c.FrameRect(Rect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
    SetTextFont(c, false);
    c.SetFontColor(Dark);
    c.SetBrushStyle(bsClear);
    c.TextOut((r.left + r.right - c.TextWidth(label)) / 2,
              (r.top + r.bottom - c.TextHeight(label)) / 2, label);
}

} // namespace

StopBox::StopBox(EventLoop& loop) : Window(loop) {
    SetCursorEntry(NormalCursor);
}

Rect StopBox::OkButton() const {
    // Centred horizontally, 12 pixels above the bottom edge.
    const int left = (mWidth - ButtonWidth) / 2, top = mHeight - ButtonHeight - 12;
    return {left, top, left + ButtonWidth, top + ButtonHeight};
}

bool StopBox::Run(const std::string& caption, const std::string& text) {
    Window* main = Loop().MainWindow();
    // The box is drawn inside the main window, so without an open, visible, non-layer main window
    // nothing is shown and false is returned.
    if (!main || !main->IsOpen() || main->IsLayer() || !main->Visible()) return false;
    mCaption = caption;
    mText = text;
    {
        // A 1 x 1 scratch bitmap lends a canvas in the text font, so the wrapped height is known
        // before the box exists.
        Bitmap scratch;
        scratch.SetSize(1, 1);
        Canvas& c = scratch.GetCanvas();
        SetTextFont(c, false);
        mTextHeight = c.MeasureWrapped(TextRight - TextLeft, text);
    }
    mWidth = BoxWidth;
    const int body = std::max(IconSize, mTextHeight);
    // Never taller than the window it is drawn in.
    mHeight = std::min(IconTop + body + 16 + ButtonHeight + 12, std::max(main->ClientHeight(), 1));
    // Only a box that came out as a layer is shown.
    if (!Create(caption, mWidth, mHeight, main) || !IsLayer()) return false;
    ShowModal();
    return true;
}

void StopBox::OnPaint(Canvas& c) {
    const int w = mWidth, h = mHeight;
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(Face);
    c.FillRect(Rect{0, 0, w, h});
    c.SetBrushColor(Title);
    c.FillRect(Rect{0, 0, w, TitleHeight});
    c.SetPenWidth(1);
    c.SetPenColor(Dark);
    c.FrameRect(Rect{0, 0, w, h});
    c.SetPenColor(Shadow);
    c.Line(1, TitleHeight, w - 1, TitleHeight);

    SetTextFont(c, true);
    c.SetFontColor(White);
    c.SetBrushStyle(bsClear);
    c.TextOut(8, (TitleHeight - c.TextHeight(mCaption)) / 2, mCaption);

    DrawStopSign(c, IconLeft, IconTop, IconSize);

    SetTextFont(c, false);
    c.SetFontColor(Dark);
    c.SetBrushStyle(bsClear);
    // A short text sits level with the sign's middle.
    const int top = mTextHeight < IconSize ? IconTop + (IconSize - mTextHeight) / 2 : IconTop;
    c.DrawWrapped(Rect{TextLeft, top, TextRight, OkButton().top - 8}, mText);

    DrawButton(c, OkButton(), "OK");
}

void StopBox::OnMouseDown(MouseButton button, ShiftState, int x, int y) {
    const Rect ok = OkButton();
    // The hit test is half-open: the right and bottom edges lie outside the button.
    if (button == mbLeft && x >= ok.left && x < ok.right && y >= ok.top && y < ok.bottom)
        SetModalResult(mrOk);
}

void StopBox::OnMouseMove(ShiftState, int x, int y) {
    const Rect ok = OkButton();
    const bool over = x >= ok.left && x < ok.right && y >= ok.top && y < ok.bottom;
    SetCursorEntry(over ? HotCursor : NormalCursor);
}

bool StopBox::OnKeyDown(int key, ShiftState) {
    // Every key, acted on or not, is answered with true.
    if (key == vkReturn || key == vkEscape || key == vkSpace) SetModalResult(mrOk);
    return true;
}
