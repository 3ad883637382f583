#pragma once

#include "dataformat/wire/Limits.h"

namespace Halvor::ByteParser {

/// One more level of records or typed values in a reader or writer, for as long as it lives.
template <class Stream>
class Nesting {
public:
    explicit Nesting(Stream& stream) : _stream(stream) {
        if (stream._depth == Limits::Nesting) stream.RefuseNesting();
        ++stream._depth;
    }
    ~Nesting() { --_stream._depth; }

    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

private:
    Stream& _stream;
};

}  // namespace Halvor::ByteParser
