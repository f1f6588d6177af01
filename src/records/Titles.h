#pragma once
// One of the game's titles, earned on a statistics counter and adding up to two attribute
// bonuses: the packaged template `Titles`, the in-memory `TitlesEntity` and the plain
// `TitlesEntityCom` of "Title.json".

#include <functional>
#include <string_view>

#include "records/Fields.h"

namespace dt {

// clang-format off
#define DT_TITLE_FIELDS(F)                                                                           \
    F(Int, titleID)                                                                                  \
    F(Int, titleType)                /* counter followed: name1..name15 */                           \
    F(Str, titleTypeName)                                                                            \
    F(Int, titleLevel)               /* grade 1..3 */                                                \
    F(Str, titleName)                                                                                \
    F(Str, titleAttr1)               /* bonus attribute key, or empty */                             \
    F(Str, titleAttr2)                                                                               \
    F(Int, titleAttrType1)           /* shown as 1 a value, 2 a percentage */                        \
    F(Int, titleAttrType2)                                                                           \
    F(Float, titleVal1)                                                                              \
    F(Float, titleVal2)                                                                              \
    F(Long, titleExp)                /* counter value that earns the title */                        \
    F(Int, isAct)                    /* 1 while its bonuses are applied */                           \
    F(Int, isMain)                   /* 1 for a passive title */                                     \
    F(Int, isDone)                   /* 1 once earned */                                             \
    F(Int, upCount)                                                                                  \
    F(Int, isUpload)
// clang-format on

DT_RECORD_WITH_TEMPLATE(TitlesForms, Titles, TitlesEntityCom, TitlesEntity, DT_TITLE_FIELDS, DT_TITLE_FIELDS)

using TitlesEntityComs = std::vector<TitlesEntityCom>;
using TitlesEntitys = std::vector<TitlesEntity>;

// Reads a packaged resource by path: its text, or nullopt when there is none.
using ResourceReader = std::function<std::optional<std::string>(std::string_view path)>;

struct TitleUtils {
    // "Title/Title" followed by the number, 1..45.
    static std::string TemplatePath(int number);
    // The title built from template `number`; nullopt when the resource is missing. A template
    // that cannot be read throws RecordError.
    static std::optional<TitlesEntity> InitTitle(int number, const ResourceReader& read);
};

}  // namespace dt
