// The class lists of 120 students on pages of either orientation: upright, fifty students to a
// page; on a landscape page, too short for fifty, as many whole rows as end above the page
// footer, and the next page goes on with the next student.
#include "class_list_fixture.h"
#include "printed_page.h"

#include "core/page_footer.h"
#include "core/window_codes.h"
#include "seating/frmPrintClass.h"
#include "ui/window_table.h"
#include "platform/printer.h"

#include <QSet>

using namespace QZ07_98;

namespace {

class ClassListPages : public ClassListTest {
protected:
    // The students a page names, top down.
    static QStringList namesOf(const vb::PrintPage &page)
    {
        return printed_page::textsTopDown(
            page, [](const vb::PrintOp &op) { return op.text.startsWith(QStringLiteral("Kid")); });
    }
};

TEST_F(ClassListPages, ALandscapePageHoldsTheWholeRowsThatFit)
{
    const printed_page::UprightLetterAfter upright;
    makeList(120);
    struct Printout {
        const char *name;
        int panel;
        vb::CommandButton *frmPrintClass::*print;
    };
    const Printout printouts[] = {{"grid", 0, &frmPrintClass::cmdPrintGrid},
                                  {"list", 1, &frmPrintClass::cmdPrintList},
                                  {"birth dates", 2, &frmPrintClass::cmdPrintBDay}};
    for (const Printout &printout : printouts) {
        for (const printed_page::Paper &paper : printed_page::UprightAndTurnedPapers) {
            const bool landscape = paper.landscape();
            SCOPED_TRACE(std::string(printout.name) + (landscape ? " landscape " : " portrait ") +
                         std::to_string(int(paper.height)));
            paper.use();
            ScreenCode = 0;
            frmPrintClass &w = ui::Open<frmPrintClass>();
            ui::Click(w.cmdList(printout.panel));
            vb::PrinterRecorder::Clear();
            ui::Click(w.*printout.print);
            ui::Settle();
            const QList<vb::PrintedDoc> &docs = vb::PrinterRecorder::Docs();
            ASSERT_FALSE(docs.isEmpty());
            QSet<QString> named;
            int listed = 0;
            for (int d = 0; d < docs.size(); ++d) {
                SCOPED_TRACE("page " + std::to_string(d + 1));
                ASSERT_EQ(docs[d].pages.size(), 1);
                const vb::PrintPage &page = docs[d].pages[0];
                const QStringList names = namesOf(page);
                if (!landscape)
                    EXPECT_EQ(names.size(), d < 2 ? 50 : 20);
                else if (d < docs.size() - 1)
                    EXPECT_LT(names.size(), 50);
                listed += int(names.size());
                for (const QString &name : names)
                    named.insert(name);
                // Every text but the footer ends above it.
                const vb::PrintOp *footer = printed_page::find(page, PageFooterText(1));
                ASSERT_NE(footer, nullptr);
                for (const vb::PrintOp *op : printed_page::texts(page))
                    if (op != footer)
                        EXPECT_LE(op->y2, footer->y1) << op->text.toStdString();
            }
            EXPECT_EQ(listed, 120);
            EXPECT_EQ(named.size(), 120);
            vb::Unload(&w);
            ui::Settle();
        }
    }
}

} // namespace
