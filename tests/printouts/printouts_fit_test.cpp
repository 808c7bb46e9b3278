// The check of every printout against its paper: the row's class is opened with the test's long
// texts, the row prints, and every page the recorder received is checked.
#include "printouts_fit.h"

#include "core/class_tables.h"
#include "core/program_config.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/printer.h"

#include <QFile>
#include <QTextStream>

namespace {

QString ClassesFolder()
{
    return besideTestProgram(TESSOLIN_CLASSES_REL);
}

// The class file of a copied class folder: the one "CL*.Y06".
QString ClassFileIn(const QString &folder, const QString &code)
{
    return folder + QStringLiteral("/CL") + code + QStringLiteral(".Y06");
}

} // namespace

PrintoutsFit::PrintoutsFit()
    : OpenedClassFixture(ClassesFolder() + u'/' + QString::fromLatin1(std::get<0>(GetParam()).classFolder),
                         QString::fromLatin1(std::get<0>(GetParam()).classCode))
{
}

void PrintoutsFit::SetUp()
{
    OpenedClassFixture::SetUp();
    QZ07_98::ShowPrinterDialog = 0;
}

QString PrintoutsFit::heading() const
{
    return std::get<1>(GetParam()) == 70 ? fit_texts::Heading70 : fit_texts::Heading36;
}

fit_check::Strings PrintoutsFit::strings() const
{
    using namespace fit_texts;
    return {heading(), School, Teacher, {ShortLast + QStringLiteral(", ") + ShortFirst, LongLast + QStringLiteral(", ") + LongFirst}};
}

std::string PrintoutsFit::Name(const ::testing::TestParamInfo<std::tuple<Printout, int>> &info)
{
    return std::string(std::get<0>(info.param).name) + "_Heading" + std::to_string(std::get<1>(info.param));
}

// The class file's school, heading and teacher (the second to fourth lines of its general
// information) and the names of the first two students of its list become the test's texts.
void PrintoutsFit::writeTexts()
{
    const QString path = ClassFileIn(classFolder(), QString::fromLatin1(printout().classCode));
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList lines = QString::fromLatin1(in.readAll()).split(QStringLiteral("\r\n"));
    in.close();
    const qsizetype general = lines.indexOf(QStringLiteral("[General Information]"));
    const qsizetype list = lines.indexOf(QStringLiteral("[Class List]"));
    ASSERT_GT(general, 0);
    ASSERT_GT(list, general);
    const auto quoted = [](const QString &t) { return u'"' + t + u'"'; };
    lines[general + 2] = quoted(fit_texts::School);
    lines[general + 3] = quoted(heading());
    lines[general + 4] = quoted(fit_texts::Teacher);
    const QString names[2][2] = {{fit_texts::ShortLast, fit_texts::ShortFirst}, {fit_texts::LongLast, fit_texts::LongFirst}};
    for (int k = 0; k < 2; ++k) {
        QStringList fields = lines[list + 2 + k].split(u',');
        ASSERT_GE(fields.size(), 3);
        fields[1] = names[k][0];
        fields[2] = names[k][1];
        lines[list + 2 + k] = fields.join(u',');
    }
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(lines.join(QStringLiteral("\r\n")).toLatin1());
}

QString PrintoutsFit::fixtureFile(const QString &name)
{
    return ClassesFolder() + u'/' + name;
}

QZ07_98::frmMain &PrintoutsFit::openClass(const std::function<void()> &prepare)
{
    m_main = &openFixtureClass([] { QZ07_98::RoundOff = 0; }, [this, prepare] {
        writeTexts();
        if (prepare)
            prepare();
    });
    QZ07_98::ShowPrinterDialog = 0;
    return *m_main;
}

TEST_P(PrintoutsFit, OnItsPaper)
{
    vb::PrinterRecorder::Clear();
    printout().print(*this);
    if (HasFatalFailure())
        return;
    const QList<vb::PrintedDoc> &docs = vb::PrinterRecorder::Docs();
    ASSERT_FALSE(docs.isEmpty()) << "nothing was printed";
    // For a look at the pages: TESSOLIN_FIT_PICTURES names a folder that receives each page as a
    // picture.
    const QString pictures = qEnvironmentVariable("TESSOLIN_FIT_PICTURES");
    if (!pictures.isEmpty()) {
        int n = 0;
        for (const vb::PrintedDoc &doc : docs)
            for (int i = 0; i < doc.pages.size(); ++i)
                vb::RenderPrintPage(doc, i, 100).save(QStringLiteral("%1/%2_%3.png").arg(pictures).arg(QString::fromStdString(Name({GetParam(), 0}))).arg(++n));
    }
    const QStringList findings = fit_check::Findings(docs, printout().spans(docs.first()), strings());
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings:\n" << findings.join(u'\n').toStdString();
}
