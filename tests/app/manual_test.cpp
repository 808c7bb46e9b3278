// The manual that the build installs beside the program: F1 and the Help buttons of every window
// open a page and anchor that exist in it, each window's section names the window's buttons by
// their captions, and the guides that the program opens are there.
#include "main_window_fixture.h"

#include "classes/frmLoadClass.h"
#include "core/companions.h"
#include "core/page_footer.h"
#include "core/program_config.h"
#include "core/window_codes.h"
#include "ui/window_table.h"
#include "marksets/frmMarkSet.h"
#include "setup/frmSetUp.h"
#include "platform/help.h"
#include "platform/runtime.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QKeySequence>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextDocumentFragment>
#include <QUrl>

using namespace QZ07_98;

namespace {

// The text of the section that starts at the element with that id, up to the next section
// heading of the same or a higher level.
QString SectionText(const QString &html, const QString &anchor)
{
    const QRegularExpression start(QStringLiteral("<(h[1-3])[^>]*\\bid=\"%1\"").arg(QRegularExpression::escape(anchor)));
    const QRegularExpressionMatch m = start.match(html);
    if (!m.hasMatch()) {
        // An anchor on another element (a term of a list) runs to the next heading.
        const qsizetype at = html.indexOf(QStringLiteral("id=\"%1\"").arg(anchor));
        if (at < 0)
            return QString();
        const qsizetype end = html.indexOf(QRegularExpression(QStringLiteral("<h[1-3][ >]")), at);
        return QTextDocumentFragment::fromHtml(html.mid(at - 4, end < 0 ? -1 : end - at + 4)).toPlainText();
    }
    const int level = m.captured(1).at(1).digitValue();
    const QRegularExpression next(QStringLiteral("<h[1-%1][ >]").arg(level));
    const qsizetype end = html.indexOf(next, m.capturedEnd());
    return QTextDocumentFragment::fromHtml(html.mid(m.capturedStart(), end < 0 ? -1 : end - m.capturedStart()))
        .toPlainText();
}

QString ReadText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A button's caption as the teacher reads it: without the mnemonic marks.
QString ShownCaption(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out.simplified();
}

// F1 in a window, with the focus on `control`; with none, from the window itself, not from a
// control that a panel's load gave the focus.
void PressF1(vb::Form *f, QWidget *control = nullptr)
{
    if (control)
        control->setFocus();
    else if (QWidget *focus = f->focusWidget())
        focus->clearFocus();
    for (QShortcut *s : f->findChildren<QShortcut *>())
        if (s->key() == QKeySequence(Qt::Key_F1))
            emit s->activated();
}

} // namespace

class ManualTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The edition's school year: the open-class dialog asks for the date on a clock before it.
        vb::SetFixedNow(QDateTime(QDate(2007, 10, 16), QTime(9, 30)));
        DefaultDataPath = dataFolder();
        // The manual as the build installed it, in this test's program folder.
        const QString from = besideTestProgram(TESSOLIN_MANUAL_REL);
        const QString to = programFolder() + QStringLiteral("/Manuals");
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString target = to + u'/' + QDir(from).relativeFilePath(file);
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }

    // The page and anchor of the last document handed to the desktop ("page#anchor"); fails the
    // test when the page is not in the manual or has no such anchor.
    QString lastOpened()
    {
        const QList<vb::ShellCall> &calls = vb::ShellRecorder::Calls();
        if (calls.isEmpty()) {
            ADD_FAILURE() << "nothing was opened";
            return QString();
        }
        const QUrl url(calls.last().target);
        const QString path = url.isLocalFile() ? url.toLocalFile() : calls.last().target;
        EXPECT_TRUE(path.startsWith(programFolder() + QStringLiteral("/Manuals/"))) << path.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        if (!url.fragment().isEmpty())
            EXPECT_TRUE(ReadText(path).contains(QStringLiteral("id=\"%1\"").arg(url.fragment())))
                << path.toStdString() << " has no anchor " << url.fragment().toStdString();
        return QFileInfo(path).fileName() + (url.fragment().isEmpty() ? QString() : u'#' + url.fragment());
    }

    // Each button of the window is named by its caption in the section of its place; with
    // `shownOnly`, each button on show (a window whose panels take turns under one place).
    void expectButtonsNamed(vb::Form *f, bool shownOnly = false)
    {
        for (vb::CommandButton *b : f->findChildren<vb::CommandButton *>()) {
            if (shownOnly && !b->isVisibleTo(f))
                continue;
            const QString caption = ShownCaption(b->Caption());
            // A picture or arrow button, a level code ("A+", "Z!", "---"), or a caption made from data
            // ("Entry 5 Heading", "Make [Tests] the default category.").
            if (!caption.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))) ||
                caption.contains(QRegularExpression(QStringLiteral("[\\d\\[]"))))
                continue;
            QString page, anchor;
            for (const QWidget *w = b; w && page.isEmpty(); w = w->parentWidget()) {
                page = w->property("HelpPage").toString();
                anchor = w->property("HelpAnchor").toString();
                if (const int topic = w->property("HelpContextID").toInt(); page.isEmpty() && topic > 0)
                    vb::HelpTopicPlace(topic, &page, &anchor);
            }
            const QString text = SectionText(ReadText(programFolder() + QStringLiteral("/Manuals/") + page), anchor);
            EXPECT_TRUE(text.contains(caption, Qt::CaseInsensitive))
                << f->objectName().toStdString() << ": " << page.toStdString() << "#" << anchor.toStdString()
                << " does not name the button \"" << caption.toStdString() << "\" ("
                << b->objectName().toStdString() << ")";
        }
    }
};

TEST_F(ManualTest, F1InEveryWindowOpensItsOwnSectionWhichNamesItsButtons)
{
    struct Case {
        const char *window;
        const char *opened;
    };
    const Case cases[] = {
        {"frmMain", "main.html#main-window"},
        {"frmAbout", "main.html#about"},
        {"frmSelectPrinter", "main.html#select-printer"},
        {"frmCLEdit", "classlist.html#class-list"},
        {"frmKidNotes", "classlist.html#notes"},
        {"frmImport", "classlist.html#import-students"},
        {"frmMarkSet", "marksets.html#mark-sets"},
        {"frmWTA", "marksets.html#weighting"},
        {"frmHeading", "entries.html#headings"},
        {"frmMarkEntry", "entries.html#mark-entry"},
        {"frmMultiEntry", "entries.html#multi-entry"},
        {"frmMarkUpdate", "entries.html#mark-update"},
        {"frmEVC", "evaluation.html#class-evaluation"},
        {"frmEVA", "evaluation.html#combined"},
        {"frmEVI", "evaluation.html#student-evaluation"},
        {"frmERC", "evaluation.html#comments"},
        {"frmERCXFer", "evaluation.html#transfer-comments"},
        {"frmCommEdit", "evaluation.html#comment-bank-editor"},
        {"frmTTDisplay", "evaluation.html#entry-analysis"},
        {"frmAttend", "attendance.html#attendance"},
        {"frmSeatingPlan", "seating.html#seating-plan"},
        {"frmPrintClass", "seating.html#class-lists"},
        {"frmSetUp", "setup.html#setup"},
        {"frmBackUp", "setup.html#backup"},
        {"frmLS", "records.html#learning-skills"},
        {"frmExport", "exchange.html#export"},
        {"frmImportMarks", "exchange.html#import-marks"},
        {"frmHVLPalm", "exchange.html#handheld"},
        {"frmHVLPocket", "exchange.html#handheld-pocket"},
        {"frmAdmin", "exchange.html#transfer"},
    };
    loadMain();
    openFixtureClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        vb::Form *f = LoadWindowNamed(QString::fromLatin1(c.window));
        ASSERT_NE(f, nullptr);
        PressF1(f);
        EXPECT_EQ(lastOpened(), QString::fromLatin1(c.opened));
        expectButtonsNamed(f);
    }
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

// A window of pages or views: F1 right after a click on a page's button (the focus stays on it)
// opens that page's section, as the window's Help button does.
TEST_F(ManualTest, F1OnAPagesButtonOpensThePagesSection)
{
    struct Case {
        const char *window;
        const char *caption;
        const char *opened;
    };
    const Case cases[] = {
        {"frmSetUp", "Analysis / Reporting", "setup.html#analysis"},
        {"frmSetUp", "Printer Options", "setup.html#printer-options"},
        {"frmSetUp", "Password", "setup.html#password"},
        {"frmAttend", "Print", "attendance.html#print"},
        {"frmAttend", "Single Day", "attendance.html#single-day"},
    };
    loadMain();
    openFixtureClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // The fixture class's attendance has no start dates: the window says so as it opens.
        if (QString::fromLatin1(c.window) == QStringLiteral("frmAttend"))
            answerBoxes({vb::vbOK});
        vb::Form *f = LoadWindowNamed(QString::fromLatin1(c.window));
        ASSERT_NE(f, nullptr);
        f->Show();
        ui::Settle();
        vb::CommandButton *button = nullptr;
        for (vb::CommandButton *b : f->findChildren<vb::CommandButton *>())
            if (b->parentWidget() == f && ShownCaption(b->Caption()) == QString::fromLatin1(c.caption))
                button = b;
        ASSERT_NE(button, nullptr);
        PressF1(f, button);
        EXPECT_EQ(lastOpened(), QString::fromLatin1(c.opened));
        vb::Unload(f);
        ui::Settle();
    }
}

TEST_F(ManualTest, F1InAPanelOpensThePanelsSectionWhichNamesItsButtons)
{
    struct Case {
        const char *window;
        int16_t mode; // MarkSetEditMode that opens the panel
        const char *control;
        const char *opened;
    };
    const Case cases[] = {
        {"frmMarkSet", 3, "txtTBTitle", "marksets.html#loaned-items"},
    };
    loadMain();
    openFixtureClass();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        MarkSetEditMode = c.mode;
        ScreenCode = 0;
        vb::Form *f = LoadWindowNamed(QString::fromLatin1(c.window));
        ASSERT_NE(f, nullptr);
        f->Show();
        ui::Settle();
        QWidget *control = ui::Find(f, QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        PressF1(f, control);
        EXPECT_EQ(lastOpened(), QString::fromLatin1(c.opened));
        expectButtonsNamed(f, true);
        vb::Unload(f);
        ui::Settle();
    }
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

TEST_F(ManualTest, HelpButtonsAndTheHelpMenuOpenPlacesOfTheManual)
{
    // The welcome pages and the open-class panel: each its own section.
    FirstRunState = 1;
    frmLoadClass &w = ui::Open<frmLoadClass>();
    emit w.cmdWelcomeHelp(1)->Click();
    EXPECT_EQ(lastOpened(), QStringLiteral("start.html#welcome"));
    expectButtonsNamed(&w, true);
    // A button the welcome pages keep hidden (itself, not behind another tab) is not offered by
    // their section.
    const QString welcome =
        SectionText(ReadText(programFolder() + QStringLiteral("/Manuals/start.html")), QStringLiteral("welcome"))
            .simplified();
    for (int page = 1; page <= 3; ++page)
        for (vb::CommandButton *b : w.p3dwelcome(page)->findChildren<vb::CommandButton *>())
            if (b->isHidden())
                EXPECT_FALSE(welcome.contains(ShownCaption(b->Caption()), Qt::CaseInsensitive))
                    << "start.html#welcome names the hidden button \"" << ShownCaption(b->Caption()).toStdString()
                    << "\"";
    vb::Unload(&w);
    ui::Settle();
    FirstRunState = 0;
    frmLoadClass &o = ui::Open<frmLoadClass>();
    emit o.cmdHelp->Click();
    EXPECT_EQ(lastOpened(), QStringLiteral("start.html#open-class"));
    expectButtonsNamed(&o, true);
    vb::Unload(&o);
    ui::Settle();

    frmMain &m = loadMain();
    for (const char *item : {"mnuHelpContent", "mnuHelpSearch", "mnuHelpOnHelp"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(m.Menu(QString::fromLatin1(item))->isEnabled());
        m.Menu(QString::fromLatin1(item))->trigger();
        EXPECT_TRUE(lastOpened().startsWith(QStringLiteral("index.html")));
    }

    openFixtureClass();
    frmMarkSet &s = vb::FormOf<frmMarkSet>();
    ASSERT_TRUE(s.cmdMSetHelp->isEnabled());
    emit s.cmdMSetHelp->Click();
    EXPECT_EQ(lastOpened(), QStringLiteral("marksets.html#mark-sets"));

    // The comment screen's Help menu opens its section on the results beside the comment, the
    // transfer screen's its section on spelling, undo and export.
    for (const auto &[window, opened] : {std::pair{"frmERC", "evaluation.html#comment-results"},
                                         std::pair{"frmERCXFer", "evaluation.html#transfer-spelling"}}) {
        vb::Form *comments = LoadWindowNamed(QString::fromLatin1(window));
        ASSERT_NE(comments, nullptr) << window;
        for (const char *item : {"mnuHContent", "mnuHSearch"}) {
            QAction *a = comments->findChild<QAction *>(QString::fromLatin1(item));
            ASSERT_TRUE(a && a->isEnabled()) << window << ' ' << item;
            a->trigger();
            EXPECT_EQ(lastOpened(), QString::fromLatin1(opened));
        }
    }

    // The setup window's Help opens the section of the page on view.
    for (const auto &[page, opened] :
         {std::pair{0, "setup.html#calculation"}, std::pair{1, "setup.html#dates"},
          std::pair{2, "setup.html#letter-styles"}, std::pair{3, "setup.html#comments"},
          std::pair{5, "setup.html#printer-options"}, std::pair{7, "setup.html#analysis"},
          std::pair{8, "setup.html#password"},
          std::pair{9, "setup.html#email"}}) {
        SetupPage = int16_t(page);
        ScreenCode = 18;
        frmSetUp &u = ui::Open<frmSetUp>();
        ASSERT_TRUE(u.cmdSetupHelp->isEnabled());
        emit u.cmdSetupHelp->Click();
        EXPECT_EQ(lastOpened(), QString::fromLatin1(opened));
        vb::Unload(&u);
        ui::Settle();
    }
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

TEST_F(ManualTest, TheGuidesTheProgramOpensAreInstalled)
{
    FirstRunState = 1;
    frmLoadClass &w = vb::FormOf<frmLoadClass>();
    ui::Settle();
    emit w.cmdQSG_Welcome(0)->Click();
    EXPECT_EQ(lastOpened(), QuickStartManual);
    vb::Unload(&w);
    ui::Settle();
    FirstRunState = 0;

    frmMain &m = loadMain();
    // The quick start guide, the manual and the mark-set guide are found, so their items show.
    for (const char *item : {"mnuHelpQSG", "mnuQSG", "mnuHelpMarkSets", "mnuUsingMS", "mnuHelpRefManual"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(m.Menu(QString::fromLatin1(item))->isVisible());
        m.Menu(QString::fromLatin1(item))->trigger();
        lastOpened();
    }

    openFixtureClass();
    frmMarkSet &s = vb::FormOf<frmMarkSet>();
    ASSERT_TRUE(s.cmdUsingMS->isVisibleTo(&s));
    emit s.cmdUsingMS->Click();
    EXPECT_EQ(lastOpened(), MarkSetsManual);
    // No "file is not available" box anywhere.
    EXPECT_TRUE(shownBoxTexts().isEmpty()) << shownBoxTexts().join(u'|').toStdString();
}

TEST_F(ManualTest, TheNewClassSectionSaysHowLongAClassCodeMayBe)
{
    frmLoadClass &w = vb::FormOf<frmLoadClass>();
    const int longest = w.txtCode->maxLength();
    const auto *note = w.findChild<vb::Label *>(QStringLiteral("lblCodeMax"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Caption(), QStringLiteral("(%1 characters max.)").arg(longest));
    const QString text =
        SectionText(ReadText(programFolder() + QStringLiteral("/Manuals/start.html")), QStringLiteral("new-class"));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("class code of up to %1 characters").arg(longest)))
        << text.toStdString();
}
