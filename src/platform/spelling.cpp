// The dictionaries behind the spell-checking text boxes: one hunspell dictionary for the program,
// read once (in the background when the program starts), and the custom word lists by path.
#include "platform/spelling.h"

#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/textfile.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCharFormat>

#include <hunspell/hunspell.hxx>

#include <future>
#include <memory>

namespace vb {

namespace {

// Used when no folder has been set; SetSpellingFolder with an empty text returns to it.
const QString DefaultFolder = QStringLiteral("/usr/share/hunspell");
// Tried after the system locale's own name.
const QString FallbackLanguage = QStringLiteral("en_US");

// The dictionary with the conversions between the program's text and the dictionary's
// encoding (named in its .aff file).
struct Dictionary {
    std::unique_ptr<Hunspell> hunspell;
    // False when the .aff file names an encoding other than UTF-8; words then pass through that
    // encoding, or Latin-1 when Qt knows no codec by that name.
    bool utf8 = true;
    QByteArray encoding;

    // Hunspell takes and returns bytes in the dictionary's encoding, so every word crosses these
    // two conversions.
    std::string toDictionary(const QString &word) const
    {
        if (utf8)
            return word.toStdString();
        QStringEncoder encoder(encoding.constData());
        const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(word)) : word.toLatin1();
        return bytes.toStdString();
    }
    QString fromDictionary(const std::string &word) const
    {
        const QByteArray bytes = QByteArray::fromStdString(word);
        if (utf8)
            return QString::fromUtf8(bytes);
        QStringDecoder decoder(encoding.constData());
        return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
    }
};

using DictionaryPtr = std::shared_ptr<Dictionary>;

// One per program, reached through State(); `started` says whether `loading` holds a read in
// progress or done.
struct SpellingState {
    QString folder;
    // Shared so that every caller can get() the same result, waiting on it if the read is still
    // running.
    std::shared_future<DictionaryPtr> loading;
    bool started = false;
    // Keyed by NormalPath, so two spellings of one file share one word set.
    QHash<QString, QSet<QString>> customWords; // by normal path
};

SpellingState &State()
{
    static SpellingState state;
    return state;
}

// Reads the dictionary of the user's language from the folder, else en_US; null when neither
// is there. Runs on the loading thread: it touches nothing but its arguments.
DictionaryPtr ReadDictionary(const QString &folder, const QString &language)
{
    // With the locale "de_DE" this tries de_DE.aff and de_DE.dic, then en_US; a language needs
    // both files to count.
    for (const QString &name : {language, FallbackLanguage}) {
        const QString aff = JoinPath(folder, name + QStringLiteral(".aff"));
        const QString dic = JoinPath(folder, name + QStringLiteral(".dic"));
        if (!QFile::exists(aff) || !QFile::exists(dic))
            continue;
        auto d = std::make_shared<Dictionary>();
        d->hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        d->encoding = QByteArray::fromStdString(d->hunspell->get_dict_encoding()).trimmed();
        // No encoding named, or UTF-8 in any case, keeps the words as UTF-8.
        d->utf8 = d->encoding.isEmpty() || d->encoding.toUpper() == "UTF-8";
        return d;
    }
    return nullptr;
}

// Starts the read if nobody has, then blocks until it ends; null when no dictionary was found.
Dictionary *LoadedDictionary()
{
    SpellingState &s = State();
    if (!s.started)
        StartLoadingSpelling();
    return s.loading.get().get();
}

QString NormalCustomPath(const QString &path) { return NormalPath(path); }

// The word as the custom list may hold it: as written, in small letters, or capitalised.
bool CustomKnows(const QSet<QString> &words, const QString &word)
{
    // Examples: a list with "ok" knows "Ok" and "OK"; a list with "Paris" knows "PARIS" through
    // the last test, but not "paris", since a word in small letters only matches itself; "oK"
    // matches nothing but itself.
    if (words.contains(word))
        return true;
    const QString lower = word.toLower();
    if (lower == word)
        return false;
    const bool capitalised = word.mid(1) == lower.mid(1);
    const bool allCapitals = word == word.toUpper();
    if (!capitalised && !allCapitals)
        return false;
    if (words.contains(lower))
        return true;
    return allCapitals && words.contains(word.left(1) + lower.mid(1));
}

} // namespace

void SetSpellingFolder(const QString &folder)
{
    SpellingState &s = State();
    // Custom words go on every call, even when the folder stays the same.
    s.customWords.clear();
    if (folder == s.folder)
        return;
    // A read in progress is waited for before its future is dropped; clearing `started` makes the
    // next use read from the new folder.
    if (s.started)
        s.loading.wait();
    s.folder = folder;
    s.started = false;
    s.loading = {};
}

void StartLoadingSpelling()
{
    SpellingState &s = State();
    if (s.started)
        return;
    s.started = true;
    const QString folder = s.folder.isEmpty() ? DefaultFolder : s.folder;
    const QString language = QLocale::system().name();
    // The folder and language are copied into the lambda, so the new thread touches no shared
    // state.
    s.loading = std::async(std::launch::async, [folder, language] { return ReadDictionary(folder, language); }).share();
}

bool SpellingAvailable() { return LoadedDictionary() != nullptr; }

bool IsWordKnown(const QString &word, const QString &customPath)
{
    const Dictionary *d = LoadedDictionary();
    // Without a dictionary every word counts as known, so nothing is underlined.
    if (!d)
        return true;
    // Only a list already read (ReadCustomDictionary or AddToCustomDictionary) is consulted; an
    // unread path falls through to hunspell.
    if (!customPath.isEmpty()) {
        const auto found = State().customWords.constFind(NormalCustomPath(customPath));
        if (found != State().customWords.constEnd() && CustomKnows(*found, word))
            return true;
    }
    return d->hunspell->spell(d->toDictionary(word));
}

QStringList SpellingSuggestions(const QString &word, int count)
{
    QStringList out;
    const Dictionary *d = LoadedDictionary();
    if (!d)
        return out;
    // Stops after `count` words; a count of 0 or less gives an empty list.
    for (const std::string &s : d->hunspell->suggest(d->toDictionary(word))) {
        if (out.size() >= count)
            break;
        out << d->fromDictionary(s);
    }
    return out;
}

void ReadCustomDictionary(const QString &path)
{
    const QString key = NormalCustomPath(path);
    QSet<QString> words;
    QFile f(ResolveExistingPath(key));
    // A file that cannot be opened still stores an empty set, replacing any words read before.
    if (f.open(QIODevice::ReadOnly)) {
        const QString text = DecodeUtf8OrCp1252(f.readAll());
        // Splitting on runs of CR and LF takes CR LF, LF and CR line ends alike and drops blank
        // lines.
        for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const QString word = line.trimmed();
            if (!word.isEmpty())
                words.insert(word);
        }
    }
    State().customWords.insert(key, words);
}

void AddToCustomDictionary(const QString &path, const QString &word)
{
    const QString key = NormalCustomPath(path);
    TextWriter out(ResolveExistingPath(key), TextWriter::Append, TextWriter::Utf8);
    out.writeLine(word);
    out.commit();
    State().customWords[key].insert(word);
    // Announced under the normalised key, which is what each SpellHighlighter compares its own
    // path against.
    emit SpellingEvents::Instance()->CustomWordsChanged(key);
}

// Example: in "don't 2nd x_y café" the spans are "don't" (0, 5) and "café" (14, 4); "2nd" and
// "x_y" hold a digit or underscore and are skipped.
QList<WordSpan> WordsOf(const QString &text)
{
    // Letters with apostrophes inside them ("don't"); runs that hold digits or underscores are
    // codes, not words.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}\\p{N}_]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression code(QStringLiteral("[\\p{N}_]"), QRegularExpression::UseUnicodePropertiesOption);
    QList<WordSpan> out;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured().contains(code))
            continue;
        out.append({int(m.capturedStart()), int(m.capturedLength())});
    }
    return out;
}

SpellHighlighter::SpellHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    connect(SpellingEvents::Instance(), &SpellingEvents::CustomWordsChanged, this, [this](const QString &path) {
        // Only boxes whose path normalises to the announced key redo their marks.
        if (!m_customPath.isEmpty() && NormalCustomPath(m_customPath) == path)
            Remark();
    });
}

void SpellHighlighter::SetCustomPath(const QString &path)
{
    // The list is read from disk again on each call, then the whole document is marked anew.
    m_customPath = path;
    if (!path.isEmpty())
        ReadCustomDictionary(path);
    Remark();
}

void SpellHighlighter::Remark()
{
    // Raised around rehighlight so listeners can tell re-marking apart from an edit through
    // Remarking().
    m_remarking = true;
    rehighlight();
    m_remarking = false;
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    // Blank blocks are left alone; the first check here may wait for the background read to end.
    if (text.trimmed().isEmpty() || !SpellingAvailable())
        return;
    QTextCharFormat marked;
    marked.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    marked.setUnderlineColor(Qt::red);
    for (const WordSpan &w : WordsOf(text))
        if (!IsWordKnown(text.mid(w.start, w.length), m_customPath))
            setFormat(w.start, w.length, marked);
}

SpellingEvents *SpellingEvents::Instance()
{
    // Built on first use; every highlighter connects to this one object.
    static SpellingEvents events;
    return &events;
}

} // namespace vb
