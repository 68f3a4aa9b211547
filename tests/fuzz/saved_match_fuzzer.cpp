// Feeds the reader of saved matches whatever a file might hold. It must refuse with a FormatError, or else give back a
// frame that writes to the very same bytes.

#include <cstdlib>

#include "base/error.h"
#include "debug/reconnect/game_state_file_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fizzwick::GameStateWrapper;
    const fizzwick::ByteView bytes(data, size);
    try {
        const GameStateWrapper wrapper = GameStateWrapper::FromByteArray(bytes);
        if (wrapper.FrameData.empty() || wrapper.ToByteArray() != fizzwick::ToBytes(bytes)) std::abort();
    } catch (const fizzwick::FormatError&) {
    }
    return 0;
}
