#pragma once
// Spelling for the multi-line text boxes: the dictionary of the user's language (hunspell, from
// the system's dictionary folder, else en_US) shared by every box, and the custom dictionaries
// (one word a line) that boxes name. Without a system dictionary nothing is checked.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>

namespace vb {

// The folder of the system's dictionaries (<language>.aff and .dic); empty: /usr/share/hunspell.
// Setting it drops the custom words read so far, and the dictionary when the folder changes
// (tests point it at their own).
void SetSpellingFolder(const QString &folder);
// Starts reading the dictionary in the background, so that the first box shown need not wait.
void StartLoadingSpelling();
// True when a dictionary of the system could be read.
bool SpellingAvailable();

// True when the dictionary, or the custom dictionary at customPath, knows the word.
bool IsWordKnown(const QString &word, const QString &customPath);
// Up to `count` words the dictionary offers in place of the word.
QStringList SpellingSuggestions(const QString &word, int count);
// Reads the custom dictionary again (a missing file: no words).
void ReadCustomDictionary(const QString &path);
// Adds the word to the custom dictionary, creating its file with the first word. Raises the
// platform's file error when the file cannot be written.
void AddToCustomDictionary(const QString &path, const QString &word);

// Where the words of a text lie: [start, start + length) of each word worth checking.
struct WordSpan {
    int start = 0;
    int length = 0;
};
QList<WordSpan> WordsOf(const QString &text);

// Underlines in red the words of a document that no dictionary knows.
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SpellHighlighter(QTextDocument *document);
    void SetCustomPath(const QString &path);
    QString CustomPath() const { return m_customPath; }
    // True while the marks of the whole text are being redone: the document reports that as a
    // change of its contents, but the text is the same.
    bool Remarking() const { return m_remarking; }

protected:
    void highlightBlock(const QString &text) override;

private:
    void Remark();
    QString m_customPath;
    bool m_remarking = false;
};

// Announces a word added to a custom dictionary, so that every box using it shows it known.
class SpellingEvents : public QObject {
    Q_OBJECT
public:
    static SpellingEvents *Instance();
signals:
    void CustomWordsChanged(const QString &path);
};

} // namespace vb
