// Speed and memory of the mark-set load and the calculation on a maximal class of 10 mark sets:
//   (a) LoadMarkFile alone (mark set 1);
//   (b) CalcMarkSet under each method and weighting;
//   (c) a baseline that reads the same mark file's bytes and splits them into items, with no
//       conversion;
//   (d) the results across all 10 mark sets: CalcAllMarkSets followed by CalcAcrossSets;
//   (e) its baseline: reading and splitting the 10 mark files as in (c).
// Targets: (a) within 3 x (c); (b) below 20 ms each; (d) within 4 x (e); a loaded maximal mark
// set below 64 MB over the empty program.
#include "markset_generator.h"

#include "core/calc/across_sets.h"
#include "core/calc/calc_results.h"
#include "core/calc/calculation.h"
#include "core/level_tables.h"
#include "core/class_tables.h"
#include "core/mark_file.h"
#include "core/markset_tables.h"
#include "core/shared_values.h"
#include "core/user_config.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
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

// Prints as the console does and keeps each benchmark's real time per iteration in ms.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            ms[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
    }
};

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

    QTemporaryDir folder;
    if (!folder.isValid() || !bench::GenerateMaximalClass(folder.path(), BenchMarkSets)) {
        std::fprintf(stderr, "could not write the benchmark class\n");
        return 1;
    }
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
    const double load = recorder.ms["a/LoadMarkFile"];
    const double split = recorder.ms["c/ReadAndSplitItems"];
    if (load > 0 && split > 0)
        std::printf("(a) LoadMarkFile %.2f ms, (c) read and split %.2f ms: ratio (a)/(c) = %.2f (target 3 or less)\n",
                    load, split, load / split);
    double slowest = 0;
    std::string slowestName;
    for (const auto &[name, ms] : recorder.ms) {
        if (name.rfind("b/", 0) == 0 && ms > slowest) {
            slowest = ms;
            slowestName = name;
        }
    }
    if (slowest > 0)
        std::printf("(b) slowest CalcMarkSet: %s %.2f ms (target below 20 ms)\n", slowestName.c_str(), slowest);
    const double across = recorder.ms["d/CalcAllMarkSets+CalcAcrossSets"];
    const double splitAll = recorder.ms["e/ReadAndSplitAllMarkFiles"];
    if (across > 0 && splitAll > 0)
        std::printf("(d) CalcAllMarkSets + CalcAcrossSets over %d mark sets %.2f ms, (e) read and split their files "
                    "%.2f ms: ratio (d)/(e) = %.2f (target 4 or less)\n",
                    BenchMarkSets, across, splitAll, across / splitAll);
    std::printf("memory: %.1f MB resident with the maximal mark set loaded, %.1f MB over the empty program "
                "(target below 64 MB)\n",
                loadedKb / 1024.0, (loadedKb - emptyKb) / 1024.0);
    vb::BoxScript::End();
    return 0;
}
