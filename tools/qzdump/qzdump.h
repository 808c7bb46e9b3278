#pragma once
// The parts of qzdump that each area's dump file uses. An area adds its JSON sections, the steps
// it needs before the class is opened, and what --resave writes, by defining a static
// qzdump::Registration in its own .cpp file of this folder.
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>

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

// A single-precision value as a JSON number with its own seven significant digits (0.1, not
// 0.100000001).
QJsonValue JsonSingle(float value);

} // namespace qzdump
