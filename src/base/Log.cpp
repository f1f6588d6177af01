/*
 * Passes each message to one process-wide sink, replaceable at run time, that starts out writing
 * to standard error.
 */
#include "base/Log.h"

#include <cstdio>
#include <utility>

namespace dt {

namespace {
void WriteToStderr(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

LogSink& Sink() {
    static LogSink sink = WriteToStderr;
    return sink;
}
}  // namespace

LogSink SetLogSink(LogSink sink) {
    // An empty sink brings the standard error writer back, so LogLine never calls an empty
    // function.
    return std::exchange(Sink(), sink ? std::move(sink) : WriteToStderr);
}

void LogLine(LogLevel level, std::string_view text) {
    Sink()(level, text);
}

}  // namespace dt
