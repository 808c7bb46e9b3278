// Speed and memory of the mark-set load and the calculation on a maximal class of 10 mark sets:
//   (a) LoadMarkFile alone (mark set 1);
//   (b) CalcMarkSet under each method and weighting;
//   (c) a baseline that reads the same mark file's bytes and splits them into items, with no
//       conversion;
//   (d) the results across all 10 mark sets: CalcAllMarkSets followed by CalcAcrossSets;
//   (e) its baseline: reading and splitting the 10 mark files as in (c);
//   (f) opening each built window on the maximal class.
// Targets, in CPU time: (a) within 1.7 x (c); (b) 8 ms or less each; (d) within 3 x (e); a loaded
// maximal mark set 16 MB or less over the empty program; (f) every window below 100 ms.
#include "markset_generator.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/class_lock.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "ui/window_table.h"
#include "platform/spelling.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <ctime>
#include <map>
#include <string>

using namespace QZ07_98;

namespace {

QString MarkFilePath() { return vb::ResolveExistingPath(vb::JoinPath(ClassFolderPath, MarkFileName)); }

// Resident memory of the process in kB.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Splits file bytes into items as the readers see them (an item ends at a comma or a line end; a
// quoted item runs to its closing quote), keeping each item as a view of the bytes.
size_t SplitItems(const QByteArray &bytes, std::vector<QByteArrayView> &items)
{
    items.clear();
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype start = i;
        if (p[i] == '"') {
            ++i;
            start = i;
            while (i < n && p[i] != '"')
                ++i;
            items.emplace_back(p + start, i - start);
            while (i < n && p[i] != ',' && p[i] != '\n')
                ++i;
        } else {
            while (i < n && p[i] != ',' && p[i] != '\r' && p[i] != '\n')
                ++i;
            items.emplace_back(p + start, i - start);
        }
        if (i < n && p[i] == '\r')
            ++i;
        if (i < n && (p[i] == ',' || p[i] == '\n'))
            ++i;
    }
    return items.size();
}

void BM_LoadMarkFile(benchmark::State &state)
{
    for (auto _ : state) {
        CurrentMarkSet = 1;
        LoadMarkFile(0);
        benchmark::DoNotOptimize(EntryCount);
    }
    if (ReplyCode != 0 || EntryCount != MaxEntries)
        state.SkipWithError("the mark file did not load");
}

size_t ReadAndSplit(const QString &path, std::vector<QByteArrayView> &items)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    return SplitItems(bytes, items);
}

void BM_SplitBaseline(benchmark::State &state)
{
    std::vector<QByteArrayView> items;
    const QString path = MarkFilePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndSplit(path, items));
}

constexpr int BenchMarkSets = 10;

// The mark files of every set of the class.
QStringList AllMarkFilePaths()
{
    QStringList paths;
    for (int set = 1; set <= MarkSetCount; ++set)
        paths << vb::ResolveExistingPath(vb::JoinPath(
            ClassFolderPath, MarkSetTable[set] + ClassCode + QStringLiteral(".Y") + SchoolYearShort));
    return paths;
}

void BM_AllSets(benchmark::State &state)
{
    for (auto _ : state) {
        CurrentMarkSet = 1;
        CalcAllMarkSets(0);
        CalcAcrossSets();
        benchmark::DoNotOptimize(AcrossSetsResults.data());
    }
    if (AcrossSetsCount != BenchMarkSets)
        state.SkipWithError("not every mark set was combined");
}

void BM_SplitAllBaseline(benchmark::State &state)
{
    std::vector<QByteArrayView> items;
    const QStringList paths = AllMarkFilePaths();
    for (auto _ : state) {
        size_t n = 0;
        for (const QString &path : paths)
            n += ReadAndSplit(path, items);
        benchmark::DoNotOptimize(n);
    }
}

void BM_CalcMarkSet(benchmark::State &state, int method, int weighting)
{
    for (auto _ : state) {
        CalcMethod = static_cast<int16_t>(method);
        WeightingMethod = static_cast<int16_t>(weighting);
        QString term = QStringLiteral("[ALL]");
        QString category = QStringLiteral("[ALL]");
        CheckCategoryWeights();
        CalcMarkSet(term, category, 0);
        benchmark::DoNotOptimize(ClassAverage);
    }
}

// Prints as the console does and keeps each benchmark's CPU time per iteration in ms: the machine
// may be shared, and waiting for a processor is no cost of the code measured.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // With repetitions, the fastest: the one least disturbed by other work.
            const double time = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
            const auto known = ms.find(run.benchmark_name());
            if (known == ms.end() || time < known->second)
                ms[run.benchmark_name()] = time;
        }
    }
};

// CPU time of the process in ms.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// (f) Opens each built window on the loaded maximal class (loaded and shown modeless, its pending
// events run) and prints the slowest; each is unloaded again before the next. The open-class
// dialog comes last: it sets the school year to today's, after which the class's files no longer
// match their names.
void OpenEachWindow()
{
    const char *names[] = {"frmMain",      "frmAbout",      "frmKidNotes",  "frmCLEdit",     "frmMarkSet",
                           "frmHeading",   "frmMarkEntry",  "frmMultiEntry", "frmMarkUpdate", "frmEVC",
                           "frmEVA",       "frmEVI",        "frmTTDisplay", "frmWTA",        "frmSelectPrinter",
                           "frmLoadClass"};
    double slowest = 0;
    QString slowestName;
    for (const char *name : names) {
        const QString window = QString::fromLatin1(name);
        const double start = CpuMs();
        vb::Form *form = LoadWindowNamed(window);
        if (form) {
            form->Show();
            QApplication::processEvents();
        }
        const double ms = CpuMs() - start;
        std::printf("(f) %s %.1f ms\n", name, ms);
        std::fflush(stdout);
        if (ms > slowest) {
            slowest = ms;
            slowestName = window;
        }
        vb::UnloadAll();
        QApplication::processEvents();
    }
    if (slowest > 0)
        std::printf("(f) slowest window to open: %s %.1f ms (target below 100 ms)\n", qPrintable(slowestName), slowest);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vb::BoxScript::Begin([](const vb::ShownBox &box) {
        std::fprintf(stderr, "box \"%s\": %s\n", qPrintable(box.title), qPrintable(box.text));
    });
    const long emptyKb = ResidentKb();

    // Built-in settings and levels, as at start-up.
    RoundOff = 1;
    ModeLevelCount = 4;
    const char *modeCodes[] = {"R", "1", "2", "3", "4"};
    for (int i = 0; i <= 4; ++i) {
        ModeLevelCodes[i] = QString::fromLatin1(modeCodes[i]);
        ModeLevelCutOffs[i] = static_cast<int16_t>(i == 0 ? 0 : 40 + 10 * i);
    }

    // --write-class=FOLDER writes the benchmark's class into FOLDER (a data folder) and stops, so
    // that the dump tool can print its results.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--write-class=")) {
            const QString root = QString::fromLocal8Bit(arg.mid(14));
            if (!bench::GenerateMaximalClass(root, BenchMarkSets)) {
                std::fprintf(stderr, "could not write the benchmark class\n");
                return 1;
            }
            std::printf("class written: %s %s %s\n", qPrintable(root), qPrintable(SchoolYear), qPrintable(ClassCode));
            return 0;
        }
    }

    QTemporaryDir folder;
    if (!folder.isValid() || !bench::GenerateMaximalClass(folder.path(), BenchMarkSets)) {
        std::fprintf(stderr, "could not write the benchmark class\n");
        return 1;
    }
    // What writing the class left freed on the heap goes back to the system first: it is no
    // memory of the loaded mark set.
    malloc_trim(0);
    // The class folder rests a few seconds before the figures, as a class's folder does when a
    // teacher opens it: right after a change the program looks through the folder afresh for
    // each missing side file, since the change may be within the folder's tick.
    QThread::sleep(4);
    CurrentMarkSet = 1;
    LoadMarkFile(0);
    const long loadedKb = ResidentKb();
    if (ReplyCode != 0 || EntryCount != MaxEntries) {
        std::fprintf(stderr, "the benchmark mark file did not load\n");
        return 1;
    }
    std::printf("mark file: %s (%lld bytes)\n", qPrintable(MarkFilePath()),
                static_cast<long long>(QFile(MarkFilePath()).size()));

    benchmark::RegisterBenchmark("a/LoadMarkFile", BM_LoadMarkFile)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("c/ReadAndSplitItems", BM_SplitBaseline)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("d/CalcAllMarkSets+CalcAcrossSets", BM_AllSets)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("e/ReadAndSplitAllMarkFiles", BM_SplitAllBaseline)->Unit(benchmark::kMillisecond);
    const char *methods[] = {"Average", "Median", "Mode", "BlendedMode", "BlendedMedian"};
    const char *weightings[] = {"Entry", "Category", "Equal"};
    for (int m = 0; m <= 4; ++m) {
        for (int w = 0; w <= 2; ++w) {
            const std::string name = std::string("b/CalcMarkSet/") + methods[m] + "/" + weightings[w];
            benchmark::RegisterBenchmark(name.c_str(), BM_CalcMarkSet, m, w)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    std::printf("\n");
    // One line per goal, CPU time.
    const double load = recorder.ms["a/LoadMarkFile"];
    const double split = recorder.ms["c/ReadAndSplitItems"];
    if (load > 0 && split > 0)
        std::printf("(a)/(c) LoadMarkFile %.2f ms / read and split %.2f ms = %.2f (target 1.7 or less)\n", load,
                    split, load / split);
    double slowest = 0;
    std::string slowestName;
    for (const auto &[name, ms] : recorder.ms) {
        if (name.rfind("b/", 0) == 0 && ms > slowest) {
            slowest = ms;
            slowestName = name;
        }
    }
    if (slowest > 0)
        std::printf("(b) slowest CalcMarkSet: %s %.2f ms (target 8 ms or less)\n", slowestName.c_str(), slowest);
    const double across = recorder.ms["d/CalcAllMarkSets+CalcAcrossSets"];
    const double splitAll = recorder.ms["e/ReadAndSplitAllMarkFiles"];
    if (across > 0 && splitAll > 0)
        std::printf("(d)/(e) CalcAllMarkSets + CalcAcrossSets over %d mark sets %.2f ms / read and split their files "
                    "%.2f ms = %.2f (target 3 or less)\n",
                    BenchMarkSets, across, splitAll, across / splitAll);
    std::printf("memory: %.1f MB resident with the maximal mark set loaded, %.1f MB over the empty program "
                "(target 16 MB or less)\n",
                loadedKb / 1024.0, (loadedKb - emptyKb) / 1024.0);
    std::fflush(stdout);
    RegisterProgramWindows();
    CurrentMarkSet = 1;
    LoadMarkFile(0);
    // The program reads the spelling dictionary while its start-up window shows, before any
    // other window opens.
    vb::SpellingAvailable();
    OpenEachWindow();
    vb::BoxScript::End();
    // The class's lock goes before its temporary folder does.
    ReleaseClassLock();
    return 0;
}
