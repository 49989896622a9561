// The toolkit's own texts follow the program's language: Qt's Chinese
// translations come in with Chinese and go again with English.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "platform/ui/MessageBoxes.h"
#include "platform/ui/QtTranslations.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

class ToolkitLanguage : public ::testing::Test {
protected:
    void TearDown() override { SetToolkitLanguage(false); }
};

QString Translated(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

// The texts of the buttons of a real layer box with a Cancel button, read
// while it is open.
std::vector<QString> ButtonsOfABox(UINT type)
{
    const ModalAnswerer strict = SetModalAnswerer(nullptr);
    std::vector<QString> texts;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* button : box->buttons())
                texts.push_back(button->text().remove(QLatin1Char('&')));
        EndOpenMessageBox(IDCANCEL);
    });
    AfxMessageBox("Text", type);
    SetModalAnswerer(strict);
    std::sort(texts.begin(), texts.end());
    return texts;
}

}  // namespace

TEST_F(ToolkitLanguage, QtsOwnTextsAreChineseOnlyWhileTheProgramIsChinese)
{
    struct Case {
        const char* context;
        const char* source;
        const char* chinese;
    };
    const Case cases[] = {
        {"QPlatformTheme", "Cancel", "取消"},
        {"QPlatformTheme", "OK", "确定"},
        {"QPlatformTheme", "&Yes", "是(&Y)"},
        {"QFileDialog", "Look in:", "查找范围："},
        {"QPrintDialog", "Print", "打印"},
    };
    ASSERT_FALSE(SetToolkitLanguage(false));
    for (const Case& c : cases)
        EXPECT_EQ(Translated(c.context, c.source), QString::fromUtf8(c.source)) << c.source;
    ASSERT_TRUE(SetToolkitLanguage(true));
    for (const Case& c : cases)
        EXPECT_EQ(Translated(c.context, c.source), QString::fromUtf8(c.chinese)) << c.source;
    // Asking again for the language in use changes nothing.
    EXPECT_TRUE(SetToolkitLanguage(true));
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), QString::fromUtf8("取消"));
    EXPECT_FALSE(SetToolkitLanguage(false));
    for (const Case& c : cases)
        EXPECT_EQ(Translated(c.context, c.source), QString::fromUtf8(c.source)) << c.source;
}

TEST_F(ToolkitLanguage, TheLayersBoxesNameTheirButtonsInTheToolkitsLanguage)
{
    const std::vector<QString> english = ButtonsOfABox(MB_YESNOCANCEL);
    EXPECT_EQ(english, (std::vector<QString>{"Cancel", "No", "Yes"}));
    SetToolkitLanguage(true);
    EXPECT_EQ(ButtonsOfABox(MB_OKCANCEL), (std::vector<QString>{QString::fromUtf8("取消"), QString::fromUtf8("确定")}));
    SetToolkitLanguage(false);
    EXPECT_EQ(ButtonsOfABox(MB_YESNOCANCEL), english);
}

TEST_F(ToolkitLanguage, WithoutTheTranslationFileTheToolkitStaysEnglish)
{
    EXPECT_FALSE(SetToolkitLanguage(true, "/nonexistent/translations"));
    EXPECT_EQ(Translated("QPlatformTheme", "Cancel"), QString("Cancel"));
    // The real folder still serves once it is asked for.
    EXPECT_TRUE(SetToolkitLanguage(true));
}
