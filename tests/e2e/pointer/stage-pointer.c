/* One pointer for a Wayland stage: a virtual pointer device that lives as long as this process,
 * so that the seat keeps its pointer (and clients their wl_pointer) between a test's actions.
 *
 * Reads one command per line from standard input and answers "done" once the compositor has
 * handled it:
 *   move X Y       the pointer to (X, Y) of the screen, as one absolute motion
 *   press N        button N (272 is the left one) down
 *   release N      and up
 *   wheel STEPS    the vertical wheel, that many notches (negative: up)
 */
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *manager;

static void global_added(void *data, struct wl_registry *registry, uint32_t name,
                         const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_removed(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static uint32_t now_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s SCREEN_WIDTH SCREEN_HEIGHT\n", argv[0]);
        return 2;
    }
    unsigned width, height;
    if (sscanf(argv[1], "%u", &width) != 1 || sscanf(argv[2], "%u", &height) != 1)
        return 2;
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!seat || !manager) {
        fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    wl_display_roundtrip(display);
    printf("ready\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        int x, y, n;
        if (sscanf(line, "move %d %d", &x, &y) == 2)
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y,
                                                    width, height);
        else if (sscanf(line, "press %d", &n) == 1)
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)n,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
        else if (sscanf(line, "release %d", &n) == 1)
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)n,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
        else if (sscanf(line, "wheel %d", &n) == 1)
            zwlr_virtual_pointer_v1_axis(pointer, now_ms(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                         wl_fixed_from_int(15 * n));
        else {
            fprintf(stderr, "unknown command: %s", line);
            return 2;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf("done\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
