#pragma once
// The open class 9A of the side-file tests, with six named students for the comment tests.
#include "../core/side_files_fixture.h"

#include "core/comment_tables.h"

class CommentsTest : public SideFilesTest {
protected:
    void SetUp() override
    {
        SideFilesTest::SetUp();
        using namespace QZ07_98;
        StudentCount = 6;
        SetStudentCount = 6;
        for (int s = 0; s < StudentStride; ++s) {
            StudentComments[s].clear();
            StudentFirstNames[s].clear();
            StudentLastNames[s].clear();
            StudentGenders[s].clear();
            StudentOrder[s] = 0;
        }
        // List order differs from record order: position p shows record 7 - p.
        const char *const last[] = {"", "Fox", "Eng", "Dunn", "Cole", "Bell", "Ames"};
        const char *const first[] = {"", "Fay", "Ed", "Dee", "Cal", "Bo", "Al"};
        for (int s = 1; s <= 6; ++s) {
            StudentLastNames[s] = QString::fromLatin1(last[s]);
            StudentFirstNames[s] = QString::fromLatin1(first[s]);
            StudentOrder[7 - s] = int16_t(s);
        }
    }
};
