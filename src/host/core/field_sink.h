#pragma once
// Components describe their fields for state dumps through a FieldSink. Writing a field looks like
//   out.Field("m_Topspeed", m_Topspeed);
// and works for numbers, texts, vectors, rotations, object references and arrays of those.
//
// A component lists its fields once, in a static template that hands each name and value to a
// visitor (a value may be a reading, such as a body's velocity, rather than a member):
//   template <class Self, class Visit>
//   static void ForEachField(Self& self, Visit&& visit) {
//     visit("m_Topspeed", self.m_Topspeed);
//     visit("velocity", self.velocity());
//   }
// and its Describe is DescribeFields(*this, out); tests walk the same list.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/object.h"
#include "host/math/math.h"

namespace host {

class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void Key(std::string_view name) = 0;  // the next value belongs to this field
  virtual void Null() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Int(int64_t value) = 0;
  virtual void Number(double value) = 0;
  virtual void String(std::string_view value) = 0;
  virtual void Vector(const Vec3& value) = 0;
  virtual void Rotation(const Quat& value) = 0;
  virtual void Reference(const Object* target) = 0;  // written as the target's scene path
  virtual void BeginArray() = 0;
  virtual void EndArray() = 0;

  template <class T>
  void Field(std::string_view name, const T& value);
};

inline void WriteValue(FieldSink& out, bool v) { out.Bool(v); }
inline void WriteValue(FieldSink& out, int v) { out.Int(v); }
inline void WriteValue(FieldSink& out, unsigned v) { out.Int(v); }
inline void WriteValue(FieldSink& out, int64_t v) { out.Int(v); }
inline void WriteValue(FieldSink& out, uint64_t v) { out.Int(static_cast<int64_t>(v)); }
inline void WriteValue(FieldSink& out, float v) { out.Number(v); }
inline void WriteValue(FieldSink& out, double v) { out.Number(v); }
inline void WriteValue(FieldSink& out, const char* v) { out.String(v); }
inline void WriteValue(FieldSink& out, const std::string& v) { out.String(v); }
inline void WriteValue(FieldSink& out, std::string_view v) { out.String(v); }
inline void WriteValue(FieldSink& out, const Vec3& v) { out.Vector(v); }
inline void WriteValue(FieldSink& out, const Quat& v) { out.Rotation(v); }
inline void WriteValue(FieldSink& out, const Vec2& v) {
  out.BeginArray();
  out.Number(v.x);
  out.Number(v.y);
  out.EndArray();
}
inline void WriteValue(FieldSink& out, const Object* v) { out.Reference(v); }
template <class T>
void WriteValue(FieldSink& out, const Ref<T>& ref) {
  out.Reference(ref.Get());
}
template <class T>
void WriteValue(FieldSink& out, T* v) {
  out.Reference(v);
}
template <class T>
void WriteValue(FieldSink& out, const std::vector<T>& values) {
  out.BeginArray();
  for (const auto& v : values) WriteValue(out, v);
  out.EndArray();
}
inline void WriteValue(FieldSink& out, const std::vector<bool>& values) {
  out.BeginArray();
  for (bool v : values) out.Bool(v);
  out.EndArray();
}
template <class T, size_t N>
void WriteValue(FieldSink& out, const std::array<T, N>& values) {
  out.BeginArray();
  for (const auto& v : values) WriteValue(out, v);
  out.EndArray();
}
template <class T>
  requires std::is_enum_v<T>
void WriteValue(FieldSink& out, T v) {
  out.Int(static_cast<int64_t>(v));
}

template <class T>
void FieldSink::Field(std::string_view name, const T& value) {
  Key(name);
  WriteValue(*this, value);
}

// Writes every field a component lists in its ForEachField, in the list's order.
template <class C>
void DescribeFields(const C& self, FieldSink& out) {
  C::ForEachField(self, [&out](std::string_view name, const auto& value) { out.Field(name, value); });
}

}  // namespace host
