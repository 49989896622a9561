#pragma once
// Pictures read by the image readers (BMP, JPEG, GIF, ICO): a still picture
// is one frame, an animation each of its frames as the whole canvas shows it
// at that moment, with the time it stays. Data the readers refuse gives no
// frames at all. Frames may be drawn from any thread.

#include <cstddef>
#include <memory>

#include "platform/core/Geometry.h"

class CDC;

class ImageFrames {
public:
    ImageFrames();
    ~ImageFrames();
    ImageFrames(ImageFrames&& other) noexcept;
    ImageFrames& operator=(ImageFrames&& other) noexcept;

    // Data beginning with "GIF" is read as a GIF whatever its version letters.
    static ImageFrames Decode(const void* data, size_t size);

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    // The canvas in pixels; empty without frames.
    CSize Size() const;
    // The time the frame stays in milliseconds, as the reader states it.
    int DelayMs(int index) const;
    // Draws the frame in its own size with its top-left corner at (x, y),
    // over what the context holds (transparent parts leave it); false for an
    // index or context with nothing to draw on.
    bool Draw(int index, CDC& dc, int x, int y) const;

private:
    struct Frames;
    std::unique_ptr<Frames> m_frames;
};
