// The three Vorbis header packets, checked before a decoder that trusts them
// (stb_vorbis) sees them: every size and count they give must fit in the
// packet that holds it, so that no allocation size wraps and no read runs
// past a packet.
#pragma once

#include <string>

namespace vq::audio {

// Empty when the stream's identification, comment and setup headers are
// whole and bounded; otherwise why they are not.
std::string vorbis_header_problem(const std::string& bytes);

}  // namespace vq::audio
