#pragma once
// The upload library of the Edline grade service: hands an upload file (format "es_rpt_01") to
// the service and answers with a result code and a reply text.
//
// No such library comes with the program, and nothing on this machine can reach the service: the
// layer behaves as a library that cannot be loaded, raising error 48 at every call. A stand-in
// installed with SetEdlineUploader takes the calls instead (tests); it receives the arguments as
// the caller passed them and may overwrite the reply buffer.
#include <QString>
#include <cstdint>
#include <functional>

namespace vb {

// Hands the upload file `file` (a full path) to the service in the format `format`; `flag` is
// passed through (the program always passes 0). `reply` is the caller's buffer of `replyLength`
// blanks, which the library may overwrite with its reply text. 0 is success; any other result a
// failure explained in `reply`. Raises 48 when no library can be loaded.
int32_t sendFilesToEdline(const QString &format, const QString &file, int32_t flag, QString &reply,
                          int32_t replyLength);

using EdlineUploader = std::function<int32_t(const QString &format, const QString &file, int32_t flag,
                                             QString &reply, int32_t replyLength)>;
// Installs a stand-in for the library; an empty function brings back the missing library.
void SetEdlineUploader(EdlineUploader uploader);

} // namespace vb
