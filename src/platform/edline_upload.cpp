// The upload library layer: a stand-in when one is installed, else the error of a library that
// cannot be loaded.
#include "platform/edline_upload.h"

#include "platform/vberror.h"

namespace vb {

namespace {

EdlineUploader &Uploader()
{
    static EdlineUploader uploader;
    return uploader;
}

} // namespace

int32_t sendFilesToEdline(const QString &format, const QString &file, int32_t flag, QString &reply,
                          int32_t replyLength)
{
    if (!Uploader())
        Raise(errDllLoad);
    return Uploader()(format, file, flag, reply, replyLength);
}

void SetEdlineUploader(EdlineUploader uploader) { Uploader() = std::move(uploader); }

} // namespace vb
