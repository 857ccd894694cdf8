/* One input device for a Wayland stage, through whichever protocol the compositor offers for it:
 * wlroots' virtual pointer (sway), or KDE's fake input (KWin), which carries keys as well. The
 * device lives as long as this process, so that the seat keeps its pointer (and clients their
 * wl_pointer) between a test's actions.
 *
 * Reads one command per line from standard input and answers "done" once the compositor has
 * handled it:
 *   move X Y       the pointer to (X, Y) of the screen, as one absolute motion
 *   press N        button N (272 is the left one) down
 *   release N      and up
 *   wheel STEPS    the vertical wheel, that many notches (negative: up)
 *   keydown N      key N (the kernel's key code) down; fake input only
 *   keyup N        and up
 *   rest MS        nothing for that many milliseconds: a person's hands at rest
 */
#include "fake-input-client.h"
#include "virtual-pointer-client.h"

#include <wayland-client.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

static struct wl_seat *seat;
static struct zwlr_virtual_pointer_manager_v1 *manager;
static struct org_kde_kwin_fake_input *fake_input;

/* Version 4 of fake input is the first with absolute motion and keys. */
enum { FAKE_INPUT_VERSION = 4 };

static void global_added(void *data, struct wl_registry *registry, uint32_t name,
                         const char *interface, uint32_t version)
{
    (void)data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
             version >= FAKE_INPUT_VERSION)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                      FAKE_INPUT_VERSION);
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

static void rest(int ms)
{
    struct timespec pause = {ms / 1000, (long)(ms % 1000) * 1000000};
    nanosleep(&pause, NULL);
}

/* One command through wlroots' virtual pointer; 0 when it is none the device knows. */
static int virtual_pointer(struct zwlr_virtual_pointer_v1 *pointer, const char *line,
                           unsigned width, unsigned height)
{
    int x, y, n;
    if (sscanf(line, "move %d %d", &x, &y) == 2)
        zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y, width,
                                                height);
    else if (sscanf(line, "press %d", &n) == 1)
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)n,
                                       WL_POINTER_BUTTON_STATE_PRESSED);
    else if (sscanf(line, "release %d", &n) == 1)
        zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)n,
                                       WL_POINTER_BUTTON_STATE_RELEASED);
    else if (sscanf(line, "wheel %d", &n) == 1)
        zwlr_virtual_pointer_v1_axis(pointer, now_ms(), WL_POINTER_AXIS_VERTICAL_SCROLL,
                                     wl_fixed_from_int(15 * n));
    else
        return 0;
    zwlr_virtual_pointer_v1_frame(pointer);
    return 1;
}

/* One command through KDE's fake input; 0 when it is none the device knows. */
static int fake(const char *line)
{
    int x, y, n;
    if (sscanf(line, "move %d %d", &x, &y) == 2)
        org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(x),
                                                        wl_fixed_from_int(y));
    else if (sscanf(line, "press %d", &n) == 1)
        org_kde_kwin_fake_input_button(fake_input, (uint32_t)n, WL_POINTER_BUTTON_STATE_PRESSED);
    else if (sscanf(line, "release %d", &n) == 1)
        org_kde_kwin_fake_input_button(fake_input, (uint32_t)n, WL_POINTER_BUTTON_STATE_RELEASED);
    else if (sscanf(line, "wheel %d", &n) == 1)
        org_kde_kwin_fake_input_axis(fake_input, WL_POINTER_AXIS_VERTICAL_SCROLL,
                                     wl_fixed_from_int(15 * n));
    else if (sscanf(line, "keydown %d", &n) == 1)
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)n,
                                             WL_KEYBOARD_KEY_STATE_PRESSED);
    else if (sscanf(line, "keyup %d", &n) == 1)
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)n,
                                             WL_KEYBOARD_KEY_STATE_RELEASED);
    else
        return 0;
    return 1;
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
    struct zwlr_virtual_pointer_v1 *pointer = NULL;
    if (seat && manager)
        pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
    else if (fake_input)
        org_kde_kwin_fake_input_authenticate(fake_input, "Pelquin stage",
                                             "plays a person's input in the program's tests");
    else {
        fprintf(stderr, "the compositor offers no virtual pointer and no fake input\n");
        return 1;
    }
    wl_display_roundtrip(display);
    printf("ready\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        int ms;
        if (sscanf(line, "rest %d", &ms) == 1)
            rest(ms);
        else if (!(pointer ? virtual_pointer(pointer, line, width, height) : fake(line))) {
            fprintf(stderr, "unknown command: %s", line);
            return 2;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        printf("done\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
