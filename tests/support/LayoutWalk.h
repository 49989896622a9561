#pragma once
// Judges a live top-level window as a person sees it: walks its widget tree
// and finds every visible control that lies outside its parent's visible
// client area or outside the window, two controls that overlap where the
// design does not place them so, a view that leaves part of its frame bare,
// and a text or picture that does not fit its box. Texts and pictures a
// control paints itself (a skinned button's face with its caption) are taken
// from what its device contexts drew (the drawing log), in the font drawn
// with; texts Qt draws (plain buttons, edits, a message box's labels) are
// measured with the widget's font.

#include <ostream>
#include <string>
#include <vector>

#include <QRect>

class QWidget;

struct LayoutFinding {
    std::string window;  // the name the test gave the window
    std::string fault;   // what is wrong, in words
    int id = 0;          // the control's id (0: none, or a widget of Qt's own)
    std::string text;    // the control's text, or the text cut
    QRect rect;          // the control, or the text's extent, in window coordinates
    QRect bound;         // where it should lie, or what it overlaps, in window coordinates
    int otherId = 0;     // the control overlapped
};

std::ostream& operator<<(std::ostream& out, const LayoutFinding& finding);

// Repaints the window and walks it; no findings when a person would see
// every control and every text whole.
std::vector<LayoutFinding> WalkLayout(QWidget& window, const std::string& name);
