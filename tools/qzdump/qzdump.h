#pragma once
// The parts of qzdump that each area's dump file uses. An area adds its JSON sections, the steps
// it needs before the class is opened, and what --resave writes, by defining a static
// qzdump::Registration in its own .cpp file of this folder.
#include "core/markset_tables.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

namespace qzdump {

struct Options {
    QString dataFolder;  // the data folder holding the class folders
    QString schoolYear;  // e.g. "2006"
    QString classCode;   // e.g. "9A"
    bool resave = false; // --resave: save the class back after opening it
    QStringList extra;   // further arguments, for the areas that take options of their own
};

// The options of this run.
const Options &CurrentOptions();

// A top-level key of the JSON output and the function that builds its value once the class is
// open. Sections appear in the order of their keys.
void AddSection(const QString &key, std::function<QJsonValue()> build);
// A step run after the class's names are set and before the class file is read.
void AddBeforeLoad(std::function<void()> step);
// A step of --resave, run in the order added (the class file first).
void AddResave(std::function<void()> step);

// Registers an area's parts when the program starts.
struct Registration {
    explicit Registration(const std::function<void()> &add) { add(); }
};

// The settings as start-up and the open-class dialog read them: the built-in defaults, then the
// installation-wide and the teacher's configuration files and the scheme files, all of the data
// folder (which stands for the program folder). Runs once.
void ReadConfiguration();
// The settings read, under "config".
QJsonValue ConfigurationSection();
// Writes both configuration files back.
void ResaveConfiguration();

// Loading an entry's sections or computing its statistics changes the entry's class mean and
// percents in the mark tables; the dump shows the tables as the mark file left them, so the
// entry's row is put back afterwards.
class EntryRowKeeper {
public:
    explicit EntryRowKeeper(int entry)
        : m_entry(entry), m_mean(QZ07_98::EntryClassMeans[entry]),
          m_percent(QZ07_98::EntryClassMeanPercents[entry]),
          m_percents(QZ07_98::MarkPercents + entry * QZ07_98::StudentStride,
                     QZ07_98::MarkPercents + (entry + 1) * QZ07_98::StudentStride)
    {
    }
    ~EntryRowKeeper()
    {
        QZ07_98::EntryClassMeans[m_entry] = m_mean;
        QZ07_98::EntryClassMeanPercents[m_entry] = m_percent;
        std::copy(m_percents.begin(), m_percents.end(), QZ07_98::MarkPercents + m_entry * QZ07_98::StudentStride);
    }
    EntryRowKeeper(const EntryRowKeeper &) = delete;
    EntryRowKeeper &operator=(const EntryRowKeeper &) = delete;

private:
    int m_entry;
    float m_mean, m_percent;
    std::vector<float> m_percents;
};

// A single-precision value as a JSON number with its own seven significant digits
// (0.1, not 0.100000001).
QJsonValue JsonSingle(float value);

} // namespace qzdump
