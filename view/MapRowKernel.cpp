#include "MapRowKernel.h"

#include <immintrin.h>

#include <cfloat>
#include <cstring>

#include "MapKernelLanes.h"

// The kernel is written once over a lane type: plain double for the reference, GCC vector
// types of 2, 4 and 8 doubles for the SSE2, AVX2 and AVX-512 paths. Each path is a function
// with its own target attribute into which the whole kernel is inlined, so the pixel loops
// carry no dispatch. The paths with FMA may fuse a product and a sum; a fused operation
// rounds once where the reference rounds twice, which the error bound of MapFactors.h
// already allows for, so every path writes the same words.

namespace {

namespace portable {
using namespace map_lanes;
#include "MapRowKernelBody.h"
}  // namespace portable

// GCC spells comparisons, selections and broadcasts of 512-bit vector types out lane by
// lane; under the AVX-512 target these overloads (which hide the portable ones) take the
// mask registers instead, and the kernel compiled here inlines them.
#pragma GCC push_options
#pragma GCC target("avx512f,avx512dq,avx512vl,avx512bw,fma")
namespace wide {
using namespace map_lanes;
using D8 = Vector<8>::D;
using I8 = Vector<8>::I;
using W8 = Vector<8>::W;
PZ_INLINE I8 Less(D8 a, D8 b) { return reinterpret_cast<I8>(_mm512_movm_epi64(_mm512_cmp_pd_mask(a, b, _CMP_LT_OQ))); }
PZ_INLINE I8 LessEq(D8 a, D8 b) { return reinterpret_cast<I8>(_mm512_movm_epi64(_mm512_cmp_pd_mask(a, b, _CMP_LE_OQ))); }
PZ_INLINE D8 Select(I8 m, D8 a, D8 b) { return _mm512_mask_blend_pd(_mm512_movepi64_mask(reinterpret_cast<__m512i>(m)), b, a); }
template <class V>
PZ_INLINE V Splat(double v) { return _mm512_set1_pd(v); }
PZ_INLINE W8 Equal(W8 a, W8 b) { return reinterpret_cast<W8>(_mm256_cmpeq_epi32(reinterpret_cast<__m256i>(a), reinterpret_cast<__m256i>(b))); }
PZ_INLINE W8 Select(W8 m, W8 a, W8 b) {
  return reinterpret_cast<W8>(_mm256_blendv_epi8(reinterpret_cast<__m256i>(b), reinterpret_cast<__m256i>(a), reinterpret_cast<__m256i>(m)));
}
#include "MapRowKernelBody.h"
void Avx512Row(const MapRow& row) { RowKernel<Vector<8>>(row); }
}  // namespace wide
#pragma GCC pop_options

using map_lanes::Scalar;
using map_lanes::Vector;
using portable::RowKernel;

void ReferenceRow(const MapRow& row) { RowKernel<Scalar>(row); }
void Sse2Row(const MapRow& row) { RowKernel<Vector<2>>(row); }
__attribute__((target("avx2,fma"))) void Avx2Row(const MapRow& row) { RowKernel<Vector<4>>(row); }
using wide::Avx512Row;

bool Runs(MapKernel kernel) {
  __builtin_cpu_init();
  switch (kernel) {
    case MapKernel::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
             __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("fma");
    case MapKernel::Avx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    default:
      return true;  // every x86-64 machine has SSE2
  }
}

}  // namespace

const char* MapKernelName(MapKernel kernel) {
  switch (kernel) {
    case MapKernel::Reference:
      return "Reference";
    case MapKernel::Sse2:
      return "Sse2";
    case MapKernel::Avx2:
      return "Avx2";
    case MapKernel::Avx512:
      return "Avx512";
  }
  return "?";
}

std::vector<MapKernel> AvailableMapKernels() {
  std::vector<MapKernel> kernels;
  for (MapKernel k : {MapKernel::Reference, MapKernel::Sse2, MapKernel::Avx2, MapKernel::Avx512})
    if (Runs(k)) kernels.push_back(k);
  return kernels;
}

MapKernel BestMapKernel() {
  static const MapKernel best = AvailableMapKernels().back();
  return best;
}

MapRowKernelFn MapRowKernelFor(MapKernel kernel) {
  switch (kernel) {
    case MapKernel::Reference:
      return ReferenceRow;
    case MapKernel::Sse2:
      return Sse2Row;
    case MapKernel::Avx2:
      return Avx2Row;
    case MapKernel::Avx512:
      return Avx512Row;
  }
  return ReferenceRow;
}
