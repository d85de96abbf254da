/* The start-up, system and example headers compile as C11, so C applications can use them. */
#include "app_bringup.h"
#include "console_format.h"
#include "system_it_norv.h"
#include "system_norv.h"

int nw_runtime_headers_check_c11(void) {
    return VECTOR_NUM + __stdout.handle + __DEBUG_OUT_PORT;
}
