/*
 * Builds a title from its packaged JSON template by number: the text is parsed into the plain
 * template form, then converted to the in-memory record.
 */
#include "records/Titles.h"

#include "records/ConvertEntity.h"
#include "records/Json.h"

namespace dt {

std::string TitleUtils::TemplatePath(int number) {
    return "Title/Title" + std::to_string(number);
}

std::optional<TitlesEntity> TitleUtils::InitTitle(int number, const ResourceReader& read) {
    const std::optional<std::string> text = read(TemplatePath(number));
    if (!text) return std::nullopt;
    return ConvertEntity::Convert2TitlesEntity(FromJson<Titles>(*text));
}

}  // namespace dt
