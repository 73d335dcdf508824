/*
 * Refrigerant properties of the selection program (ASEREP32.so).
 *
 * Units: K, Pa, J/kg, J/(kg K), m3/kg. Every function returns a status whose low byte is 0 on
 * success; on failure nothing is written to the result pointers.
 *
 * Status values (low byte): 1 unknown fluid, 2 unusable fluid file, 3 temperature or pressure
 * outside the equation's range, 4 requested vapour state is liquid or two-phase, 5 no
 * convergence, 6 invalid argument, 7 fluid folder does not exist, 9 internal error.
 *
 * A fluid is named by its designation ("R134a", "R404A", ...), compared without regard to case;
 * its data is the file <designation>.ref in the folder chosen with ILK_Set_Fluids (default: the
 * folder "reflibs" next to the library).
 */
#ifndef ASEREP32_H
#define ASEREP32_H

#if defined(_WIN32)
#define ASEREP32_API __declspec(dllexport)
#elif defined(__GNUC__)
#define ASEREP32_API __attribute__((visibility("default")))
#else
#define ASEREP32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Selects the folder of the fluid files. */
ASEREP32_API int ILK_Set_Fluids(const char* path);
/* Dew-point pressure at T. */
ASEREP32_API int ILK_p_D(const char* fluid, double T_K, double* p_Pa);
/* Bubble-point temperature at p. */
ASEREP32_API int ILK_t_B(const char* fluid, double p_Pa, double* T_K);
/* Dew-point temperature at p. */
ASEREP32_API int ILK_t_D(const char* fluid, double p_Pa, double* T_K);
/* Enthalpy of the saturated (blends: bubble-point) liquid at T, J/kg. */
ASEREP32_API int ILK_h_L(const char* fluid, double T_K, double* h);
/* Vapour enthalpy at (T, p), J/kg. */
ASEREP32_API int ILK_h_V(const char* fluid, double T_K, double p_Pa, double* h);
/* Vapour specific volume at (T, p), m3/kg. */
ASEREP32_API int ILK_V_V(const char* fluid, double T_K, double p_Pa, double* v);
/* Vapour temperature from (p, h); second = density, kg/m3. */
ASEREP32_API int ILK_Tvph(const char* fluid, double p_Pa, double h, double* T_K, double* second);
/* Vapour temperature from (p, s); second = density, kg/m3. */
ASEREP32_API int ILK_Tvps(const char* fluid, double p_Pa, double s, double* T_K, double* second);
/* Vapour entropy at (T, p), J/(kg K). */
ASEREP32_API int ILK_s_V(const char* fluid, double T_K, double p_Pa, double* s);
/* Where the fluid's saturation line ends: critical temperature and pressure, and the lowest
   saturation temperature the equation covers. Lets a caller say why a state was refused. */
ASEREP32_API int ILK_Limits(const char* fluid, double* Tc_K, double* pc_Pa, double* Tmin_K);

#ifdef __cplusplus
}
#endif

#endif /* ASEREP32_H */
