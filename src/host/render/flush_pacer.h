#pragma once
// Hands a frame's draws to the driver in pieces of about so many triangles. A software
// rasteriser (Mesa's llvmpipe) sets up and bins every triangle on the calling thread and only
// lets its rasteriser threads start on what it was handed: drawn as one piece, the threads wait
// for the whole frame's set-up and the set-up thread waits for them. In pieces the threads shade
// one piece while the next is set up. A GPU driver queues work on its own, and a rasteriser
// with no threads of its own shades each piece on the calling thread as it is handed over, so
// for both the pacer is made with no budget and never asks.

#include <cstddef>
#include <string_view>

namespace host {

// The piece size for a driver, by its GL_RENDERER name: llvmpipe's only when it shades on threads
// of its own, which it does by its own rule: LP_NUM_THREADS (`lpNumThreads`, null when unset or
// without a number), else one per processor when there is more than one. 0 for any other driver.
size_t TrianglesPerPieceFor(std::string_view renderer, const char* lpNumThreads, unsigned processors);

class FlushPacer {
 public:
  // `trianglesPerPiece` 0 never asks for a hand-over.
  explicit FlushPacer(size_t trianglesPerPiece = 0) : budget_(trianglesPerPiece) {}

  // Counts a draw about to be made. True when the draws counted before it make a piece: the
  // caller hands them over (glFlush) before making this one.
  bool BeforeDraw(size_t triangles);

 private:
  size_t budget_;
  size_t gathered_ = 0;
};

}  // namespace host
