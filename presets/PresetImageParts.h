#pragma once
// The parts of an image that the preset files carry, as bytes: the preset
// name, the music input block, each output block, and the position delays.

#include <utility>

#include "model/DeviceImage.h"

inline const BYTE* NamePart(const DeviceImage& image) { return image.presetName; }
inline const BYTE* MusicPart(const DeviceImage& image) { return reinterpret_cast<const BYTE*>(&image.music); }
inline const BYTE* OutputPart(const DeviceImage& image, int c)
{
    return reinterpret_cast<const BYTE*>(&image.outputs[c]);
}
inline const BYTE* DelayBytes(const PositionDelays& delays) { return reinterpret_cast<const BYTE*>(&delays); }

// The same parts to be written into.
inline BYTE* NamePart(DeviceImage& image) { return const_cast<BYTE*>(NamePart(std::as_const(image))); }
inline BYTE* MusicPart(DeviceImage& image) { return const_cast<BYTE*>(MusicPart(std::as_const(image))); }
inline BYTE* OutputPart(DeviceImage& image, int c) { return const_cast<BYTE*>(OutputPart(std::as_const(image), c)); }
inline BYTE* DelayBytes(PositionDelays& delays) { return const_cast<BYTE*>(DelayBytes(std::as_const(delays))); }
