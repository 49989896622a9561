#pragma once
// The widget of a combo box.

#include <QComboBox>

#include "platform/ui/HostedWidget.h"

class ComboWidget : public HostedWidget<QComboBox> {
public:
    explicit ComboWidget(QWidget* parent, bool editable);

    LRESULT ClassProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* ClassName() const override { return "ComboBox"; }
    UINT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    bool TakesClickFocus() const override { return true; }
    bool PaintsItself() const override { return false; }
    CString Text() const override;
    void SetText(const CString& text) override;

    void showPopup() override;
    void hidePopup() override;

private:
    int Insert(int index, const QString& text);
    int Find(int startAfter, const QString& text, bool exact) const;
    // Keeps the window at the closed height; what the template gave beyond
    // it is the dropped list's height.
    void KeepClosedHeight();
    int m_listHeight = 0;
    bool m_resizing = false;
};
