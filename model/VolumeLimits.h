#pragma once
// Keeps the live gains and the effect volume inside the limit bytes of the settings.

// The microphone and music gain codes (signed) and the effect volume (unsigned)
// of the live image, each first lowered to its maximum, then raised to its minimum.
void ClampVolumes();

// The same for one of them, after a reply replaced its block.
void ClampMicGain();
void ClampMusicGain();
void ClampEffectVolume();
