// C interface of the property library. Every export catches everything: the caller is a C
// program that cannot handle C++ exceptions.

#include "aserep32.h"

#include "reflib/Error.hpp"
#include "reflib/FluidLibrary.hpp"
#include "reflib/Properties.hpp"

#include <dlfcn.h>

#include <filesystem>

namespace {

using reflib::Error;
using reflib::Status;

reflib::FluidLibrary& library() {
    // The static's initialiser runs once even when several threads make the first call together.
    // If it throws, the pointer stays unset and the next call tries again; the exception itself
    // ends up in guarded, since library() is reached only from inside the exports' bodies.
    static reflib::FluidLibrary* lib = [] {
        // Never destroyed: exports may still run from other threads while the process exits.
        auto* l = new reflib::FluidLibrary;
        // An installation keeps its fluid files in "reflibs" next to the library.
        Dl_info info{};
        // The address of one of this library's own functions makes dladdr report the file of this
        // shared object, not that of the host program.
        if (dladdr(reinterpret_cast<void*>(&ILK_Set_Fluids), &info) != 0 && info.dli_fname != nullptr) {
            const std::filesystem::path self(info.dli_fname);
            // The result is ignored on purpose of order: without such a folder none is selected
            // yet, and ILK_Set_Fluids can still name one.
            l->setFolder(self.parent_path() / "reflibs");
        }
        return l;
    }();
    return *lib;
}

// Held for the duration of the call, so that a concurrent change of folder cannot free it.
std::shared_ptr<const reflib::Fluid> fluidOf(const char* designation) {
    if (designation == nullptr) throw Error(Status::InvalidArgument, "no fluid");
    return library().find(designation);
}

// Called first in each export that has results, so a null pointer gives status 6 before any fluid
// is looked up, even if the designation is unknown too.
template <class... Out> void requireOutputs(Out*... out) {
    if (((out == nullptr) || ...)) throw Error(Status::InvalidArgument, "no result pointer");
}

// Turns the outcome of body into the returned status: an Error thrown with OutOfRange comes back
// as 3, a std::bad_alloc as 9. Being noexcept, it would terminate the process if anything got past
// the catch-all.
template <class Body> int guarded(Body&& body) noexcept {
    try {
        body();
        return static_cast<int>(Status::Ok);
    } catch (const Error& e) {
        return static_cast<int>(e.status());
    } catch (...) {
        return static_cast<int>(Status::Internal);
    }
}

} // namespace

extern "C" {

int ILK_Set_Fluids(const char* path) {
    return guarded([&] {
        if (path == nullptr || *path == '\0') throw Error(Status::InvalidArgument, "no folder");
        // On status 7 the folder selected before stays in use.
        if (!library().setFolder(path)) throw Error(Status::MissingFolder, "folder does not exist");
    });
}

int ILK_p_D(const char* fluid, double T_K, double* p_Pa) {
    return guarded([&] {
        requireOutputs(p_Pa);
        // The temporary shared_ptr lives until the end of this full expression, so the reference
        // stays valid throughout the calculation.
        const double p = reflib::dewPressure(*fluidOf(fluid), T_K);
        *p_Pa = p;
    });
}

int ILK_t_B(const char* fluid, double p_Pa, double* T_K) {
    return guarded([&] {
        requireOutputs(T_K);
        const double T = reflib::bubbleTemperature(*fluidOf(fluid), p_Pa);
        *T_K = T;
    });
}

int ILK_t_D(const char* fluid, double p_Pa, double* T_K) {
    return guarded([&] {
        requireOutputs(T_K);
        const double T = reflib::dewTemperature(*fluidOf(fluid), p_Pa);
        *T_K = T;
    });
}

int ILK_h_L(const char* fluid, double T_K, double* h) {
    return guarded([&] {
        requireOutputs(h);
        const double value = reflib::liquidEnthalpy(*fluidOf(fluid), T_K);
        *h = value;
    });
}

int ILK_h_V(const char* fluid, double T_K, double p_Pa, double* h) {
    return guarded([&] {
        requireOutputs(h);
        const double value = reflib::vapourState(*fluidOf(fluid), T_K, p_Pa).h;
        *h = value;
    });
}

int ILK_V_V(const char* fluid, double T_K, double p_Pa, double* v) {
    return guarded([&] {
        requireOutputs(v);
        const double value = reflib::vapourState(*fluidOf(fluid), T_K, p_Pa).v;
        *v = value;
    });
}

int ILK_Tvph(const char* fluid, double p_Pa, double h, double* T_K, double* second) {
    return guarded([&] {
        requireOutputs(T_K);
        // Also accepts two-phase states, where only T, p, h, v and rho are set; s or cp must not
        // be handed out from here.
        const reflib::VapourState st = reflib::stateFromPH(*fluidOf(fluid), p_Pa, h);
        *T_K = st.T;
        // The density is optional here: null skips it, whereas T_K is required.
        if (second != nullptr) *second = st.rho;
    });
}

int ILK_Tvps(const char* fluid, double p_Pa, double s, double* T_K, double* second) {
    return guarded([&] {
        requireOutputs(T_K);
        const reflib::VapourState st = reflib::vapourFromPS(*fluidOf(fluid), p_Pa, s);
        *T_K = st.T;
        if (second != nullptr) *second = st.rho;
    });
}

int ILK_s_V(const char* fluid, double T_K, double p_Pa, double* s) {
    return guarded([&] {
        requireOutputs(s);
        const double value = reflib::vapourState(*fluidOf(fluid), T_K, p_Pa).s;
        *s = value;
    });
}

int ILK_Limits(const char* fluid, double* Tc_K, double* pc_Pa, double* Tmin_K) {
    return guarded([&] {
        requireOutputs(Tc_K, pc_Pa, Tmin_K);
        // One look-up, kept in a local, so the three limits come from the same fluid even if the
        // folder changes meanwhile.
        const auto f = fluidOf(fluid);
        *Tc_K = f->Tc;
        *pc_Pa = f->pc;
        *Tmin_K = f->Tmin;
    });
}

} // extern "C"
