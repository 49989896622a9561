#pragma once
// The device context: pens, brushes, fonts and bitmaps selected into it,
// colours and modes, a logical coordinate system mapped onto the device, a
// clip region, and the drawing operations with the pixel conventions the
// program relies on (a rectangle covers left..right-1, a line leaves out its
// end point). It draws on a bitmap (memory contexts), on a window's retained
// surface or on a printer.

#include <memory>

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/RuntimeClass.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/DcConstants.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/LogFont.h"

class CDrawingLog;

struct DOCINFO {
    int cbSize;
    const char* lpszDocName;
    const char* lpszOutput;  // a file to print into (PDF), or null for the printer
    const char* lpszDatatype;
    DWORD fwType;
};

constexpr int SP_ERROR = -1;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The output and the attribute handle are one and the same context here.
    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;

    // A memory context that starts with a one-pixel monochrome bitmap; it takes
    // the other context's resolution and drawing log.
    BOOL CreateCompatibleDC(CDC* other);
    BOOL DeleteDC();
    BOOL Attach(HDC dc);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    BOOL IsPrinting() const { return m_bPrinting; }
    // The object a handle belongs to, or a lasting stand-in for it.
    static CDC* FromHandle(HDC dc);

    // Selecting returns the object selected before (null on failure).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    // Selects a copy of the region as the clip region; returns its kind.
    int SelectObject(CRgn* region);
    CGdiObject* SelectStockObject(int id);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // Saving returns the level (0 on failure); restoring takes a level or -1 for the last.
    int SaveDC();
    BOOL RestoreDC(int savedLevel);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int GetROP2() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;

    // Coordinates.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const;
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetViewportOrg() const;
    CPoint OffsetViewportOrg(int dx, int dy);
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void LPtoDP(SIZE* size) const;
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const;
    void DPtoLP(SIZE* size) const;
    int GetDeviceCaps(int index) const;
    // Sizes in hundredths of a millimetre and device pixels, by the resolution.
    void HIMETRICtoDP(SIZE* size) const;
    void DPtoHIMETRIC(SIZE* size) const;

    // Clipping; regions are in device units, rectangles in logical ones.
    int GetClipBox(RECT* rect) const;
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(const RECT* rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(const RECT* rect) const;

    // Lines and shapes, with the selected pen and brush.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL RoundRect(const RECT* rect, POINT ellipse)
    {
        return RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y);
    }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const RECT* rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }

    // Fills and frames that need no selected object.
    void FillRect(const RECT* rect, CBrush* brush);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
    // Exclusive-or of a dotted frame: drawing it twice restores the pixels.
    void DrawFocusRect(const RECT* rect);
    BOOL GradientFill(const TRIVERTEX* vertices, std::uint32_t vertexCount, const GRADIENT_RECT* rects,
                      std::uint32_t rectCount, std::uint32_t mode);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // Block transfers; the source context is ignored by operations that need none.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);

    // Text in the selected font. TextOut places the text's top-left corner.
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, const char* text, int length);
    // Returns the text height (from the top of the rectangle to the bottom of
    // the text when vertically placed); with DT_CALCRECT it only measures.
    int DrawText(const CString& text, RECT* rect, UINT format);
    int DrawText(const char* text, int length, RECT* rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(const char* text, int length) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Printing, on a printer context: the job id or a page count above 0 on
    // success, SP_ERROR on failure.
    int StartDoc(const DOCINFO* info);
    int StartDoc(const char* documentName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // The log that records what this context draws (null when none).
    CDrawingLog* GetDrawingLog() const;
    void SetDrawingLog(CDrawingLog* log);

protected:
    // Installs a context made by a subclass (window and printer contexts).
    void AttachNew(HDC dc);
};

// Deletes a context that no CDC owns (or the owner's).
BOOL DeleteDC(HDC dc);
