/*
 * Runs a document's new, save and open steps through the virtual hooks of a small subclass. Its
 * Serialize carries two fields through the archive, and its DeleteContents counts its calls, so a
 * test can see that the document was emptied and not merely left alone. Saved files live in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/core/CArchive.h"
#include "platform/ui/CDocument.h"
#include "tests/support/TempFolder.h"

namespace {

class NotesDoc : public CDocument {
public:
    CString text;
    int count = 0;
    int cleared = 0;

    void DeleteContents() override
    {
        ++cleared;
        text.Empty();
        count = 0;
    }
    void Serialize(CArchive& ar) override
    {
        // Both branches must keep the same field order, since the reader takes the values by
        // position.
        if (ar.IsStoring())
            ar << text << count;
        else
            ar >> text >> count;
    }
};

}  // namespace

TEST(Document, ANewDocumentStartsEmptyAndUnmodified)
{
    NotesDoc doc;
    doc.text = "left over";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.cleared, 1);
    EXPECT_TRUE(doc.text.IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
}

TEST(Document, SavingAndOpeningGoThroughSerialize)
{
    TempFolder folder;
    const CString path = folder.Path("notes.dat");
    NotesDoc written;
    written.text = "直通";
    written.count = 7;
    written.SetModifiedFlag();
    ASSERT_TRUE(written.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(written.IsModified());

    NotesDoc read;
    ASSERT_TRUE(read.OnOpenDocument(path.c_str()));
    EXPECT_EQ(read.text, "直通");
    EXPECT_EQ(read.count, 7);
    EXPECT_EQ(read.GetTitle(), "notes.dat");

    // A file that ends early is refused and leaves the document empty.
    folder.WriteText("short.dat", std::string("\x02", 1));
    NotesDoc refused;
    // The count starts non-zero so that the later zero proves a failed open cleared the old
    // contents.
    refused.count = 3;
    EXPECT_FALSE(refused.OnOpenDocument(folder.Path("short.dat").c_str()));
    EXPECT_EQ(refused.count, 0);
    EXPECT_TRUE(refused.GetPathName().IsEmpty());
    EXPECT_FALSE(refused.OnOpenDocument(folder.Path("missing.dat").c_str()));
}
