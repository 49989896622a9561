// Leaves a contact sheet of every skin picture per language in the build
// tree's artifacts folder, for people to judge the look.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFont>
#include <QPainter>

#include "platform/ui/SkinLibrary.h"
#include "tests/platform/ui/TestApplication.h"

namespace {

constexpr int kSheetWidth = 1400;
constexpr int kLargest = 600;  // backdrops are shown reduced to this width
constexpr int kGap = 12;
// Height of the strip kept under each picture for its id.
constexpr int kLabel = 14;

struct Tile {
    UINT id;
    QImage image;
};

// Loads the picture of every id in the table in the language now set, so the language source must
// be chosen before the call.
std::vector<Tile> AllPictures()
{
    std::vector<Tile> tiles;
    for (const SkinBitmap& row : SkinTable())
        for (UINT id = row.id; id < row.id + static_cast<UINT>(row.count); ++id) {
            const int n = static_cast<int>(id);
            // Icons and bitmaps have separate loaders, and the kind of the row tells which one
            // knows the id.
            QImage image = row.kind == SkinKind::Icon ? LoadSkinIcon(n) : LoadSkinBitmap(n);
            // Only wider pictures are scaled, keeping their proportions; smaller ones stay at
            // their true size.
            if (image.width() > kLargest)
                image = image.scaledToWidth(kLargest, Qt::SmoothTransformation);
            tiles.push_back({id, image});
        }
    return tiles;
}

// Lays the tiles out in rows, each labelled with its id; returns the sheet.
QImage ContactSheet(const std::vector<Tile>& tiles)
{
    // Places are worked out first, because the height of the sheet is known only once the last row
    // is laid out.
    std::vector<QPoint> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const Tile& tile : tiles) {
        // Tiles may reach x = 1388. With three tiles 600 wide, the first starts at 12 and the
        // second at 624, ending at 1224; the third would start at 1236 and end at 1836, so it
        // opens a new row.
        if (x + tile.image.width() > kSheetWidth - kGap) {
            x = kGap;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        // A tile takes up at least 36 pixels, which leaves room for the id under a narrow icon.
        x += std::max(tile.image.width(), 36) + kGap;
        rowHeight = std::max(rowHeight, tile.image.height());
    }
    // y is still the top of the last row, so that row's height, label strip and margin are added
    // here.
    QImage sheet(kSheetWidth, y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(64, 70, 80));
    QPainter painter(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(235, 235, 235));
    for (size_t i = 0; i < tiles.size(); ++i) {
        painter.drawImage(places[i], tiles[i].image);
        // Text is placed by its baseline, 11 pixels below the picture and so within the 14 pixel
        // strip.
        painter.drawText(places[i] + QPoint(0, tiles[i].image.height() + 11), QString::number(tiles[i].id));
    }
    return sheet;
}

TEST(SkinContactSheet, IsWrittenForEachLanguage)
{
    EnsureTestApplication();
    const QString folder = QStringLiteral(DSP_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (bool chinese : {false, true}) {
        // Set before the pictures are loaded, since the loaders take no language of their own.
        SetSkinLanguageSource([chinese] { return chinese; });
        const QString path = folder + (chinese ? "/skins-zh.png" : "/skins-en.png");
        const QImage sheet = ContactSheet(AllPictures());
        ASSERT_TRUE(sheet.save(path)) << path.toStdString();
        // Reads the file back to show that a whole picture was written.
        EXPECT_EQ(QImage(path).size(), sheet.size());
    }
    // The source is shared by the program, so it is cleared for the tests that follow.
    SetSkinLanguageSource({});
}

}  // namespace
