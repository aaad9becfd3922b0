#pragma once

// Marks a bulk loop over curve samples to be compiled twice on x86-64: for
// AVX2, which handles twice as many values per instruction, and for the
// baseline the program is built for. The loader picks the one the processor
// supports. Both give the same results to the bit: the plane is built
// without contracting a multiply and an add into one rounding, and every
// other operation rounds the same in either instruction set.
//
// An attribute that must vanish elsewhere, hence a macro. Only for
// functions local to one source file: clones of a function declared in a
// header trip the link-time one-definition check.
#if defined(__x86_64__)
#define ZAHYOU_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define ZAHYOU_VECTOR_CLONES
#endif
