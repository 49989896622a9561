// The main view's link end to end: the Connect button against the simulated
// device, what the view shows online and offline, and the boxes the user sees.

#include <algorithm>
#include <cstring>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cerrno>

#include "app/RT6600Doc.h"
#include "link/ExpectedIdentity.h"
#include "model/DeviceImage.h"
#include "model/SharedStrings.h"
#include "model/KTV_Data.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/WindowHost.h"
#include "tests/app/MainViewFixture.h"
#include "tests/link/ImagePattern.h"
#include "tests/support/TempFolder.h"

namespace {

using Bitmaps = std::array<UINT, 2>;

// Distinct blocks whose bands hold values the output page can show, so that a
// received preset lands on the page without a box.
void FillShownBlocks(DeviceImage& image, unsigned seed)
{
    FillBlocks(image, seed);
    for (OutputBlock& out : image.outputs)
        for (BandRecord& band : out.bands) {
            band.freq = static_cast<WORD>(20 + band.freq % 19981);
            band.gainCode = static_cast<WORD>(400 + band.gainCode % 401);
            band.bandwidthIndex = static_cast<WORD>(band.bandwidthIndex % 296);
        }
}

class MainViewLink : public MainViewTest {
protected:
    // The device starts with the program's own records, which the pages show as they are.
    void SetUp() override
    {
        MainViewTest::SetUp();
        view->GetDocument()->GetData()->PackAll();
        Device([](DeviceSimulator& d) { d.memory.live = g_liveImage; });
    }

    CString NameDisplay() const
    {
        CString text;
        view->GetDlgItemText(1002, text);
        return text;
    }
};

// Whether the transfer box appeared, and whether the view could be used then.
class BoxAppearance : public QObject {
public:
    explicit BoxAppearance(CRT6600View& view) : m_view(view)
    {
        view.TransferBox()->Host()->Widget()->installEventFilter(this);
    }
    ~BoxAppearance() override { m_view.TransferBox()->Host()->Widget()->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            viewEnabled = m_view.IsWindowEnabled() != 0;
        }
        return false;
    }

    bool shown = false;
    bool viewEnabled = true;

private:
    CRT6600View& m_view;
};

}  // namespace

TEST_F(MainViewLink, ConnectReadsTheSystemItemsAndTheLivePresetAndShowsTheViewOnline)
{
    Device([](DeviceSimulator& d) {
        FillShownBlocks(d.memory.live, 3);
        std::memcpy(d.memory.live.presetName, "Stage left\0\0\0\0\0", 16);
        d.memory.system.settings = {1, 2, 3, 4};
    });
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8753, 8742}));
    // Reading the live data blocks the view; its end gives the view back. The
    // box is watched as it appears: on a busy machine it may be gone again
    // before the test looks.
    BoxAppearance box(*view);
    ClickConnect();
    ASSERT_TRUE(PumpUntil([&box] { return box.shown; }));
    EXPECT_FALSE(box.viewEnabled);
    ASSERT_TRUE(PumpUntil([this] { return g_deviceOnline == 1 && g_transferBusy == 0 && !TransferBoxShown(); }));
    const DeviceImage live = Device([](DeviceSimulator& d) { return d.memory.live; });
    EXPECT_TRUE(SameBlocks(g_liveImage, live));
    EXPECT_EQ(std::vector<BYTE>(g_systemSettings.begin(), g_systemSettings.begin() + 4), (std::vector<BYTE>{1, 2, 3, 4}));
    EXPECT_EQ(view->IsConnected(), 1);
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8743, 8752}));
    EXPECT_EQ(NameDisplay(), CString("Stage left"));
    EXPECT_TRUE(view->IsWindowEnabled());
    EXPECT_TRUE(boxes.empty());

    ClickConnect();
    ASSERT_TRUE(PumpUntil([this] { return view->IsConnected() == 0; }));
    PumpFor(20);
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8753, 8742}));
    EXPECT_EQ(NameDisplay(), CString(""));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainViewLink, AWrongDeviceIsRefusedWithItsMessageAndNothingIsRead)
{
    Device([](DeviceSimulator& d) {
        std::copy_n("OTHERDSP100", kIdentityLength, d.memory.system.identity.begin());
        FillShownBlocks(d.memory.live, 7);
    });
    const DeviceImage before = g_liveImage;
    ClickConnect();
    ASSERT_TRUE(PumpUntil([this] { return !boxes.empty(); }));
    PumpFor(300);
    EXPECT_EQ(boxes, std::vector<CString>{CString("  Please connect R5M!  ")});
    EXPECT_EQ(view->IsConnected(), 0);
    EXPECT_EQ(g_deviceOnline, 0);
    EXPECT_TRUE(SameBlocks(g_liveImage, before));
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8753, 8742}));
    EXPECT_TRUE(view->IsWindowEnabled());
    EXPECT_FALSE(TransferBoxShown());
}

TEST_F(MainViewLink, ASilentDeviceEndsInOneSelfClosingFailureBox)
{
    Device([](DeviceSimulator& d) { d.Script({.noReply = true}); });
    ClickConnect();
    ASSERT_TRUE(PumpUntil([this] { return !boxes.empty(); }, 2000));
    PumpFor(700);
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(view->IsConnected(), 0);
    EXPECT_FALSE(TransferBoxShown());
    EXPECT_TRUE(view->IsWindowEnabled());
}

TEST_F(MainViewLink, NoDeviceTellsTheFailureAndStaysOffline)
{
    hid->Remove();
    ClickConnect();
    PumpFor(50);
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(view->IsConnected(), 0);
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8753, 8742}));
}

TEST_F(MainViewLink, ARefusedOpenIsToldWithTheUdevRuleInABoxThatWaitsForTheUser)
{
    // The real box: the self-closing one would take the command away before it is read.
    SetModalAnswerer(nullptr);
    g_langChinese = 1;
    hid->RefuseOpens(EACCES);
    QString shown;
    QTimer::singleShot(1500, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            shown = box->text();
        EndOpenMessageBox(IDOK);
    });
    QWidget* connect = view->GetDlgItem(1413)->Host()->Widget();
    QTest::mouseClick(connect, Qt::LeftButton, {}, connect->rect().center());
    g_langChinese = 0;
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("连接失败  已找到设备"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("res/udev/70-dsp-tuner.rules")) << shown.toStdString();
    EXPECT_EQ(view->IsConnected(), 0);
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8753, 8742}));
}

TEST_F(MainViewLink, RemovingTheDeviceDisconnectsAndClearsTheLinkDisplays)
{
    ASSERT_TRUE(ConnectOnline());
    view->ProgressBar().SetPos(3);
    hid->Remove();
    ASSERT_TRUE(PumpUntil([this] { return view->IsConnected() == 0 && !boxes.empty(); }));
    PumpFor(50);
    EXPECT_EQ(boxes, std::vector<CString>{CString("Connection failure!")});
    EXPECT_EQ(view->ProgressBar().GetPos(), 0);
    EXPECT_EQ(g_deviceOnline, 0);
    EXPECT_EQ(view->ConnectBitmaps(), (Bitmaps{8753, 8742}));
}

TEST_F(MainViewLink, ReadingAllPresetsShowsTheTransferBoxUntilTheLastBlock)
{
    Device([](DeviceSimulator& d) {
        for (int p = 1; p <= 10; ++p)
            FillBlocks(d.memory.presets[static_cast<size_t>(p - 1)], 20u + static_cast<unsigned>(p));
    });
    ASSERT_TRUE(ConnectOnline());
    // The presets read are saved into the file chosen first.
    const TempFolder folder;
    SetModalAnswerer([&](const ModalRequest& request) {
        if (request.kind == ModalKind::MessageBox) {
            boxes.push_back(request.text);
            return ModalAnswer::Button(IDOK);
        }
        return ModalAnswer::Paths({folder.Path("all.jsah")});
    });
    ASSERT_EQ(view->ReadAllPresets(), 1);
    EXPECT_EQ(g_allPresetsPath, folder.Path("all.jsah"));
    ASSERT_TRUE(PumpUntil([this] { return TransferBoxShown(); }));
    // A batch blocks the program dialog, and none is open: the view stays usable.
    EXPECT_TRUE(view->IsWindowEnabled());
    ASSERT_TRUE(PumpUntil([this] { return g_transferBusy == 0 && !TransferBoxShown(); }, 8000));
    EXPECT_TRUE(view->IsWindowEnabled());
    for (size_t p = 0; p < 10; ++p) {
        const DeviceImage stored = Device([p](DeviceSimulator& d) { return d.memory.presets[p]; });
        EXPECT_TRUE(SameBlocks(g_presetImages[p], stored)) << "preset " << p + 1;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainViewLink, TheUsbFailureBoxClosesByItself)
{
    // The real box this time; should it stay open, the test closes it later.
    SetModalAnswerer(nullptr);
    QObject timerContext;  // a box of a later test is not this timer's to close
    QTimer::singleShot(5000, &timerContext, [] { EndOpenMessageBox(IDCANCEL); });
    hid->Remove();
    const auto start = std::chrono::steady_clock::now();
    ClickConnect();
    const auto open = std::chrono::steady_clock::now() - start;
    EXPECT_GE(open, std::chrono::milliseconds(900));
    EXPECT_LT(open, std::chrono::milliseconds(3000));
    EXPECT_EQ(view->IsConnected(), 0);
}
