#pragma once
// The real program, looked at as a person sees it: each window it opens is
// walked for controls and texts that do not fit, and its picture is left in
// the build tree's artifacts folder as <window>-<en|zh>.png. Every test looks
// at its windows in English and in Chinese.

#include <functional>
#include <string>

#include "tests/app/MainViewFixture.h"

class QWidget;
class CWnd;

class WindowLook : public MainViewTest {
protected:
    void TearDown() override;

    // Runs look once in each language, with the program switched to it.
    void InBothLanguages(const std::function<void()>& look);
    // "en" or "zh".
    const char* Language() const;

    // Walks the window, expects no findings but those pending another change,
    // and saves its picture.
    void Look(QWidget& window, const std::string& name);
    void Look(CWnd& window, const std::string& name);

    // Runs open; each modal dialog it starts is looked at under the next of
    // names and then ended with the answer (message boxes are answered OK).
    void LookAtModals(const std::function<void()>& open, std::vector<std::string> names,
                      const std::function<int(CWnd& dialog)>& answer = {});
    // Runs the box as the program shows it and looks at it before it is answered.
    void LookAtMessageBox(const std::function<void()>& show, const std::string& name);

};
