extends Spatial
# The peer's side of scripts/bench: the board of the game's frame-time figures drawn the way the
# peer draws it (one box per cell, six colours, a slanted orthographic camera, one sun). Prints
# "first frame" when the board's first frame is drawn, then times 300 frames after 30 to warm up
# and prints "frames mean_ms=... p50_ms=... p95_ms=..." and quits. The board is 7 cells a side,
# or PEER_SIDE's number from the environment, with the camera widened to fit it as on 7.

const DEFAULT_SIDE = 7
const WARMUP = 30
const TIMED = 300
const PALETTE = [Color(0.86, 0.24, 0.22), Color(0.22, 0.42, 0.88), Color(0.96, 0.82, 0.16),
		Color(0.24, 0.74, 0.34), Color(0.93, 0.52, 0.78), Color(0.55, 0.55, 0.58)]

var drawn = 0
var last_usec = 0
var intervals = []


var side = DEFAULT_SIDE


func _ready():
	var asked = OS.get_environment("PEER_SIDE")
	if asked.is_valid_integer() and int(asked) > 0:
		side = int(asked)
	var box = CubeMesh.new()
	box.size = Vector3(0.62, 0.62, 0.62)
	var looks = []
	for colour in PALETTE:
		var look = SpatialMaterial.new()
		look.albedo_color = colour
		looks.append(look)
	for row in side:
		for col in side:
			var cell = MeshInstance.new()
			cell.mesh = box
			cell.material_override = looks[(col + 2 * row) % PALETTE.size()]
			cell.translation = Vector3(col - side / 2, 0.31, side / 2 - row)
			add_child(cell)
	var eye = Camera.new()
	eye.projection = Camera.PROJECTION_ORTHOGONAL
	eye.size = 10.0 * side / DEFAULT_SIDE
	eye.translation = Vector3(0, 10, 6) * side / DEFAULT_SIDE
	eye.rotation_degrees = Vector3(-56, 0, 0)
	add_child(eye)
	var sun = DirectionalLight.new()
	sun.rotation_degrees = Vector3(-48, 32, 0)
	add_child(sun)
	VisualServer.connect("frame_post_draw", self, "_on_frame_drawn")


func _on_frame_drawn():
	var now = OS.get_ticks_usec()
	drawn += 1
	if drawn == 1:
		print("first frame")
	elif drawn > WARMUP:
		intervals.append((now - last_usec) / 1000.0)
	last_usec = now
	if intervals.size() == TIMED:
		report()
		get_tree().quit()


func report():
	var total = 0.0
	for ms in intervals:
		total += ms
	var sorted = intervals.duplicate()
	sorted.sort()
	print("frames mean_ms=%f p50_ms=%f p95_ms=%f" % [total / TIMED, sorted[TIMED / 2],
			sorted[int(TIMED * 0.95)]])
