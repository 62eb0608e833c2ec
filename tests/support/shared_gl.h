#pragma once
// One hidden OpenGL context and GL renderer for a test suite: opened in SetUpTestSuite, closed
// in TearDownTestSuite. Tests skip when no context can be made (a machine without Mesa); on the
// build machines it always can.

#include <memory>
#include <string>

#include "host/platform/gl_context.h"
#include "host/render/gl/gl_renderer.h"

namespace testing_support {

class SharedGl {
 public:
  static void Open(int width, int height);
  static void Close();
  static host::GlRenderer* renderer() { return renderer_.get(); }  ///< null without a context
  static const std::string& error() { return error_; }

 private:
  static inline std::unique_ptr<host::GlContext> context_;
  static inline std::unique_ptr<host::GlRenderer> renderer_;
  static inline std::string error_;
};

}  // namespace testing_support
