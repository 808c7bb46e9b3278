#pragma once
// What the combined evaluation tests share: the fixture class QZEVA06 opened in the main window
// and the combined evaluation window opened from there, and a window loaded over mark sets and
// results set up in memory, for the cases that need no class folder.
//
// QZEVA06 ("9B Science and History", class code EVA) is the class of the class evaluation tests
// with two more mark sets and two more students; QZEVA06.md works its combined results by hand.
// Mark sets and weights: 1 Science (SCI) 1, 2 History (HIS) 3, 3 Mathematics (MTH) 2, 4 French
// (FRE) 5, which has no entry and so never counts.
#include "opened_class_fixture.h"
#include "when_drawn.h"

#include "app/frmMain.h"
#include "core/calc/across_sets.h"
#include "core/class_file.h"
#include "core/class_tables.h"
#include "core/markset_tables.h"
#include "core/settings_defaults.h"
#include "core/shared_values.h"
#include "core/window_codes.h"
#include "evaluation/combined/frmEVA.h"
#include "platform/controls.h"
#include "qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <functional>
#include <ostream>
#include <vector>

class EvaFixture : public OpenedClassFixture {
protected:
    EvaFixture() : OpenedClassFixture("QZEVA06", "EVA") {}

    // Loads the main window and opens QZEVA06 in it; `prepare` may change the copied files first.
    QZ07_98::frmMain &openClass(const std::function<void()> &prepare = {})
    {
        // The main window sets the built-in settings (Round Off on) as it loads.
        return openFixtureClass([] { QZ07_98::RoundOff = 0; }, prepare);
    }

    // Replaces a text in a copied class file (weights, marks) before the class is opened.
    void replaceInFile(const QString &name, const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = readBytes(classFile(name));
        ASSERT_TRUE(bytes.contains(from)) << from.toStdString();
        bytes.replace(from, to);
        writeBytes(classFile(name), bytes);
    }

    // Opens the combined evaluation window from the main window's "Combined Report" button and
    // runs `body` while it is shown; the window is left with "< &Back" unless `body` left it.
    static void withWindow(QZ07_98::frmMain &main, const std::function<void(QZ07_98::frmEVA &)> &body)
    {
        bool shown = false;
        ui::WhenShown(QStringLiteral("frmEVA"), [&](vb::Form &f) {
            shown = true;
            // The steps may hand over to the main window, which unloads the window.
            QPointer<QZ07_98::frmEVA> eva = static_cast<QZ07_98::frmEVA *>(&f);
            auto run = [eva, &body] {
                if (!eva || !eva->isVisible())
                    return; // it hid itself at its first activation
                body(*eva);
                if (eva && eva->isVisible())
                    ui::Click(eva->cmdEVAExit);
            };
            RunWhenDrawn(eva.data(), run);
        });
        ui::Click(main.cmdEVA);
        ui::Settle();
        EXPECT_TRUE(shown) << "the combined evaluation window was not shown";
    }

    // A class in memory with mark sets 1..weights.size() (short codes "S1", ..., descriptions
    // "Set 1", ...), each with the entry count given (0: no counted entry) and the weight given,
    // as the combined evaluation finds them after loading every set. Students are added with
    // addResult.
    static void setUpSets(const std::vector<float> &weights, const std::vector<int> &entries)
    {
        using namespace QZ07_98;
        SetDefaultSettings();
        ApplySettings();
        const int n = int(weights.size());
        MarkSetCount = int16_t(n);
        AcrossSetsSetWeights = QList<float>(n + 1, 0.0f);
        AcrossSetsEntryCounts = QList<int16_t>(n + 1, 0);
        AcrossSetsResults = QList<float>((n + 1) * StudentStride, 0.0f);
        AcrossSetsUnbumpedResults = AcrossSetsResults;
        AcrossSetsClassMeans = AcrossSetsResults;
        AcrossSetsSetInfo = QList<QString>(MarkSetFieldCount * MarkSetStride);
        for (int i = 1; i <= n; ++i) {
            MarkSetTable[1 * MarkSetStride + i] = QStringLiteral("S%1").arg(i);
            MarkSetTable[2 * MarkSetStride + i] = QStringLiteral("Set %1").arg(i);
            AcrossSetsSetInfo[1 * MarkSetStride + i] = MarkSetTable[1 * MarkSetStride + i];
            AcrossSetsSetInfo[2 * MarkSetStride + i] = MarkSetTable[2 * MarkSetStride + i];
            MarkSetWeights[i] = weights[size_t(i - 1)];
            AcrossSetsEntryCounts[i] = int16_t(entries[size_t(i - 1)]);
            AcrossSetsSetWeights[i] = entries[size_t(i - 1)] > 0 ? weights[size_t(i - 1)] : 0.0f;
        }
        StudentCount = 0;
    }

    // An active student with the given result in set 1 (0: none) and the given combined mode level.
    static void addResult(float result, int16_t modeLevel = 0)
    {
        using namespace QZ07_98;
        const int s = ++StudentCount;
        StudentLastNames[s] = QStringLiteral("Student%1").arg(s);
        StudentFirstNames[s] = QStringLiteral("A");
        StudentMembership[s] = 1;
        StudentMembership[StudentStride + s] = 1;
        AcrossSetsUnbumpedResults[StudentStride + s] = result;
        AcrossSetsResults[StudentStride + s] = result;
        AcrossSetsClassMeans[StudentStride + s] = result > 0 ? 70.0f : 0.0f;
        AcrossSetsModeLevels[StudentStride + s] = modeLevel;
        AcrossSetsModeShares[1 * AcrossModeSetStride + modeLevel * StudentStride + s] = 100;
    }

    // The window loaded (not shown) over the class in memory.
    static QZ07_98::frmEVA &loadWindow()
    {
        QZ07_98::frmEVA &w = vb::FormOf<QZ07_98::frmEVA>();
        ui::Settle();
        return w;
    }

public:
    static QStringList row(const vb::MSGrid *g, int r, int from = 0, int to = -1)
    {
        QStringList out;
        const int last = to < 0 ? g->Cols() - 1 : to;
        for (int c = from; c <= last; ++c)
            out << g->TextAt(r, c);
        return out;
    }
    static QStringList column(const vb::MSGrid *g, int c, int from = 1)
    {
        QStringList out;
        for (int r = from; r < g->Rows(); ++r)
            out << g->TextAt(r, c);
        return out;
    }
};
