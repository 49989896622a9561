#pragma once
// The palette of the skin: a flat, dark console look. Every row of the skin
// table takes its colours from here, so the windows stay of one piece.

#include "res/SkinTable.h"

namespace skin {

// Surfaces.
constexpr COLORREF kSurface = RGB(27, 31, 37);     // window backdrops
constexpr COLORREF kPanel = RGB(33, 38, 45);       // the editor page area
constexpr COLORREF kCloud = RGB(20, 34, 58);       // the cloud windows
constexpr COLORREF kFace = RGB(47, 53, 62);        // button faces
constexpr COLORREF kText = RGB(220, 225, 232);
constexpr COLORREF kTextDim = RGB(150, 158, 170);
// The plate behind read-outs and labels that their window draws in black.
constexpr COLORREF kLabelPlate = RGB(206, 212, 220);

// Accents, one per family of controls.
constexpr COLORREF kBlue = RGB(46, 134, 255);     // channel choice, commands
constexpr COLORREF kRed = RGB(230, 70, 60);       // mute
constexpr COLORREF kAmber = RGB(240, 165, 40);    // polarity, master
constexpr COLORREF kGreen = RGB(60, 196, 100);    // curve display, connection
constexpr COLORREF kViolet = RGB(160, 110, 245);  // channel links
constexpr COLORREF kCyan = RGB(0, 186, 206);      // inputs, mixes
constexpr COLORREF kTeal = RGB(0, 196, 168);      // gain faders
constexpr COLORREF kSlate = RGB(120, 132, 150);   // delay steps, files, units

constexpr SkinLook kBackdrop{kSurface, kBlue, kText};
constexpr SkinLook kPageArea{kPanel, kBlue, kText};
constexpr SkinLook kCloudBackdrop{kCloud, kCyan, kText};

constexpr SkinLook kChannel{kFace, kBlue, kText};
constexpr SkinLook kMute{kFace, kRed, kText};
constexpr SkinLook kPolarity{kFace, kAmber, kText};
constexpr SkinLook kCurve{kFace, kGreen, kText};
constexpr SkinLook kLink{kFace, kViolet, kText};
constexpr SkinLook kInput{kFace, kCyan, kText};
constexpr SkinLook kCommand{kFace, kBlue, kText};
constexpr SkinLook kConnect{kFace, kGreen, kText};
constexpr SkinLook kTool{kFace, kSlate, kText};

constexpr SkinLook kGainFader{kSurface, kTeal, kTextDim};
constexpr SkinLook kMasterFader{kSurface, kAmber, kTextDim};
constexpr SkinLook kGainThumb{RGB(196, 202, 212), kTeal, kSurface};
constexpr SkinLook kMasterThumb{RGB(196, 202, 212), kAmber, kSurface};
constexpr SkinLook kDropList{RGB(238, 241, 245), kBlue, RGB(30, 34, 40)};
constexpr SkinLook kEmblem{kSurface, kBlue, kText};

}  // namespace skin
