/*
 * Draws I420 frames with OpenGL into whatever framebuffer is bound, filling the view or leaving
 * bars according to the scaling mode. initialize has to succeed first, with a context current, and
 * renderFrame needs that same context. The setters only store values under m_lock and mark the
 * vertices dirty; the next renderFrame turns them into positions and texture coordinates.
 * renderFrame saves the GL state it changes, uploads the planes if needed, draws two triangles and
 * restores that state, because Qt Quick goes on drawing in the same context.
 */
#include "videorendereropengl.h"

#include "videoframe.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

#include <cmath>

Q_LOGGING_CATEGORY(lcRenderer, "movra.video.renderer")

using media::VideoFrame;

namespace {

// Positions arrive in clip coordinates, already computed on the CPU, so there is no matrix.
const char *const vertexShader =
    "attribute vec4 aPosition;\n"
    "attribute vec2 aTextureCoord;\n"
    "varying highp vec2 vTextureCoord;\n"
    "void main() {\n"
    "    gl_Position = aPosition;\n"
    "    vTextureCoord = aTextureCoord;\n"
    "}\n";

// ITU-R BT.601, video-range luminance (16 to 235).
const char *const fragmentShader =
    "uniform sampler2D Ytex;\n"
    "uniform sampler2D Utex;\n"
    "uniform sampler2D Vtex;\n"
    "varying highp vec2 vTextureCoord;\n"
    "void main() {\n"
    "    highp float y = 1.1643 * (texture2D(Ytex, vTextureCoord).r - 0.0625);\n"
    "    highp float u = texture2D(Utex, vTextureCoord).r - 0.5;\n"
    "    highp float v = texture2D(Vtex, vTextureCoord).r - 0.5;\n"
    "    gl_FragColor = vec4(y + 1.5958 * v, y - 0.39173 * u - 0.81290 * v, y + 2.017 * u, 1.0);\n"
    "}\n";

// Two triangles that share the diagonal from vertex 0, bottom left, to vertex 2, top right.
const GLubyte indices[] = {0, 3, 2, 0, 2, 1};
// A vertex is five floats: x, y, z, then u, v.
constexpr GLsizei vertexStride = 5 * sizeof(GLfloat);

// Texture coordinates (u, v) of vertices 0 to 3 (bottom left, bottom right, top
// right, top left of the view), by rotation, plain then mirrored. 270 degrees
// is 90 turned by a further half turn.
const GLfloat coordinates[4][2][8] = {
    {{1, 0, 0, 0, 0, 1, 1, 1}, {0, 0, 1, 0, 1, 1, 0, 1}},   // 0
    {{0, 0, 0, 1, 1, 1, 1, 0}, {0, 1, 0, 0, 1, 0, 1, 1}},   // 90
    {{0, 1, 1, 1, 1, 0, 0, 0}, {1, 1, 0, 1, 0, 0, 1, 0}},   // 180
    {{1, 1, 1, 0, 0, 0, 0, 1}, {1, 0, 1, 1, 0, 1, 0, 0}},   // 270
};

} // namespace

// Makes no GL calls, so it needs no current context; those wait for initialize.
VideoRendererOpenGL::VideoRendererOpenGL(int viewWidth, int viewHeight)
    : m_viewWidth(viewWidth)
    , m_viewHeight(viewHeight)
{
}

VideoRendererOpenGL::~VideoRendererOpenGL()
{
    qCDebug(lcRenderer) << "~VideoRendererOpenGL";
    // Only the context that made them can free them; a renderer ended elsewhere
    // leaves them to that context's end.
    if (m_context && QOpenGLContext::currentContext() == m_context) {
        if (m_textures[0])
            glDeleteTextures(3, m_textures);
        delete m_program;
    } else if (m_program) {
        qCDebug(lcRenderer) << "~VideoRendererOpenGL" << "no current context: GL objects left to the context";
    }
}

// Does its work once: later calls return 0 and ignore the size, which setSize changes from then
// on. Without a current context it returns -1 and leaves nothing behind, so it can be called
// again.
int VideoRendererOpenGL::initialize(int width, int height)
{
    QMutexLocker locker(&m_lock);
    if (!m_program) {
        // Remembered so that the destructor can tell whether it may free the GL objects.
        m_context = QOpenGLContext::currentContext();
        if (!m_context)
            return -1;
        // Resolves the GL entry points, so it has to come before any gl call of this class.
        initializeOpenGLFunctions();
        m_program = new QOpenGLShaderProgram;
        m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader);
        m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader);
        m_program->link();
        m_viewWidth = width;
        m_viewHeight = height;
    }
    return 0;
}

void VideoRendererOpenGL::setSize(int width, int height)
{
    QMutexLocker locker(&m_lock);
    m_viewWidth = width;
    m_viewHeight = height;
    // The crop depends on the view's shape as much as on the frame's.
    m_verticesDirty = true;
}

// top and bottom are fractions of the view's height measured downwards and place the picture. left
// and right do not move it: their order selects the mirrored coordinates in adjustVertices.
int VideoRendererOpenGL::setStreamProperties(int zOrder, float left, float top, float right, float bottom)
{
    QMutexLocker locker(&m_lock);
    m_zOrder = zOrder;
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    m_verticesDirty = true;
    return 0;
}

void VideoRendererOpenGL::setFrameInfo(int rotation, bool mirrored)
{
    QMutexLocker locker(&m_lock);
    // Only a real change costs a new vertex computation, so this can be called for each frame.
    if (rotation != m_rotation || mirrored != m_mirrored) {
        m_rotation = rotation;
        m_mirrored = mirrored;
        m_verticesDirty = true;
    }
}

int VideoRendererOpenGL::pointAttributes()
{
    if (!m_program)
        return -1;
    const int position = m_program->attributeLocation("aPosition");
    const int texture = m_program->attributeLocation("aTextureCoord");
    if (position < 0 || texture < 0)
        return -1;
    // Client-side arrays: no buffer object may be bound while they are pointed at.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // GL keeps the address and reads the floats at the draw call, so values written to m_vertices
    // after this still count.
    glVertexAttribPointer(GLuint(position), 3, GL_FLOAT, GL_FALSE, vertexStride, m_vertices);
    glVertexAttribPointer(GLuint(texture), 2, GL_FLOAT, GL_FALSE, vertexStride, m_vertices + 3);
    glEnableVertexAttribArray(GLuint(position));
    glEnableVertexAttribArray(GLuint(texture));
    return 0;
}

int VideoRendererOpenGL::prepare()
{
    if (pointAttributes() != 0)
        return -1;
    // setUniformValue acts on the bound program, so the bind comes first.
    m_program->bind();
    m_program->setUniformValue("Ytex", 0);
    m_program->setUniformValue("Utex", 1);
    m_program->setUniformValue("Vtex", 2);
    glViewport(0, 0, m_viewWidth, m_viewHeight);
    return 0;
}

// Reserves storage for a new frame size under the same texture names. The size recorded at the end
// also gives adjustVertices the frame's shape.
void VideoRendererOpenGL::setupTextures(int width, int height)
{
    if (!m_textures[0])
        glGenTextures(3, m_textures);
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane == 0 ? width : VideoFrame::chromaWidth(width);
        const int h = plane == 0 ? height : VideoFrame::chromaHeight(height);
        glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, w, h, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    }
    m_textureWidth = width;
    m_textureHeight = height;
}

// Binds the planes' textures; fresh: with the frame's planes in them first.
void VideoRendererOpenGL::uploadPlanes(const VideoFrame &frame, bool fresh)
{
    for (int plane = 0; plane < 3; ++plane) {
        const int w = frame.planeWidth(plane);
        const int h = frame.planeHeight(plane);
        const uchar *source = frame.buffer(plane);
        glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        // Binding is needed even for a frame already uploaded, since renderFrame unbinds the
        // textures after drawing.
        if (!fresh)
            continue;
        if (frame.stride(plane) == w) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_LUMINANCE, GL_UNSIGNED_BYTE, source);
            continue;
        }
        // Steps by the stride but sends only w bytes, leaving out the padding at the end of a row.
        for (int row = 0; row < h; ++row, source += frame.stride(plane))
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, w, 1, GL_LUMINANCE, GL_UNSIGNED_BYTE, source);
    }
}

// Writes x, y and z of the four vertices. Mode 2 shrinks the picture until all of it shows, mode 1
// enlarges it until the view is full, and other values stretch it over the whole area.
void VideoRendererOpenGL::computePositions(int frameWidth, int frameHeight)
{
    // Keeps the previous positions and avoids dividing by zero.
    if (m_viewWidth <= 0 || m_viewHeight <= 0)
        return;
    const double fw = frameWidth > 0 ? frameWidth : 640;
    const double fh = frameHeight > 0 ? frameHeight : 360;
    const double vw = m_viewWidth;
    const double vh = m_viewHeight;
    const double fa = fh / fw;
    const double va = vh / vw;
    double top = m_top;
    double bottom = m_bottom;
    double x0 = 0.0;
    double x1 = 1.0;
    int mode = m_scalingMode;
    // Mode 3 fills the view when the shapes differ by less than a tenth, and otherwise shows the
    // whole frame. A 640x480 frame (0.75) in a 1600x900 view (0.5625) exceeds 0.619, so it gets
    // mode 2.
    if (mode == 3)
        mode = (0.9 * va < fa && fa < 1.1 * va) ? 1 : 2;
    if (mode == 2) {
        if (fa > va) {
            // For that frame and view, the picture is 900 / 0.75 = 1200 wide, d is 0.125, and x
            // runs from 0.125 to 0.875 with bars at the sides.
            const double d = (vw - std::trunc(vh / fa)) / vw * 0.5;
            x0 = d;
            x1 = 1.0 - d;
        } else if (fa < va) {
            // d is negative when top is less than bottom, so the subtraction moves top down. A
            // 640x360 frame in an 800x800 view is 450 high; with top 0 and bottom 1, d is -0.21875
            // and the picture lies between 0.21875 and 0.78125.
            const double d = (vh - std::trunc(vw * fa)) * (top - bottom) / vh * 0.5;
            top -= d;
            bottom += d;
        }
    } else if (mode == 1) {
        if (fa > va) {
            // The 640x480 frame in the 1600x900 view has 360 of its 480 rows visible: e is 0.167,
            // and top and bottom move outside the view, where GL clips them.
            const double e = (fh / std::trunc(fw * va) - 1.0) * (bottom - top) * 0.5;
            top -= e;
            bottom += e;
        } else if (fa < va) {
            const double g = (fw / std::trunc(fh / va) - 1.0) * 0.5;
            x0 = -g;
            x1 = 1.0 + g;
        }
    }
    const GLfloat z = GLfloat(m_zOrder);
    // Turns fractions from the top left into clip coordinates, where y grows upwards: top 0
    // becomes 1 and bottom 1 becomes -1.
    const GLfloat positions[4][2] = {
        {GLfloat(2 * x0 - 1), GLfloat(1 - 2 * bottom)},
        {GLfloat(2 * x1 - 1), GLfloat(1 - 2 * bottom)},
        {GLfloat(2 * x1 - 1), GLfloat(1 - 2 * top)},
        {GLfloat(2 * x0 - 1), GLfloat(1 - 2 * top)},
    };
    for (int vertex = 0; vertex < 4; ++vertex) {
        m_vertices[vertex * 5] = positions[vertex][0];
        m_vertices[vertex * 5 + 1] = positions[vertex][1];
        m_vertices[vertex * 5 + 2] = z;
    }
}

int VideoRendererOpenGL::adjustVertices()
{
    // Leaves the vertices as they are; renderFrame then keeps them marked dirty and tries again
    // with the next frame.
    if (m_left < -90.0f)
        return -1;
    int rotation = m_rotation % 360;
    if (rotation < 0)
        rotation += 360;
    // Angles other than 90, 180 and 270 use the row for 0.
    const int row = rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0;
    const GLfloat *uv = coordinates[row][m_left > m_right ? 1 : 0];
    for (int vertex = 0; vertex < 4; ++vertex) {
        m_vertices[vertex * 5 + 3] = uv[vertex * 2];
        m_vertices[vertex * 5 + 4] = uv[vertex * 2 + 1];
    }
    // Quarter turns pass height and width swapped, so the fit is made for the picture as seen.
    if (row == 0 || row == 2)
        computePositions(m_textureWidth, m_textureHeight);
    else
        computePositions(m_textureHeight, m_textureWidth);
    return pointAttributes();
}

// Returns 0 once drawn, or -1 for an empty frame, before initialize, or when prepare fails. The
// helpers it calls take no lock themselves and rely on the one held here.
int VideoRendererOpenGL::renderFrame(const VideoFrame &frame, bool fresh)
{
    if (frame.isEmpty())
        return -1;
    QMutexLocker locker(&m_lock);
    if (!m_program)
        return -1;

    // Qt Quick keeps drawing after us with the state it believes is set.
    GLint arrayBuffer = 0, unpackAlignment = 4, activeTexture = GL_TEXTURE0;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpackAlignment);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
    glGetIntegerv(GL_VIEWPORT, viewport);

    int result = prepare();
    if (result == 0) {
        // glClear ignores the viewport and clears the whole target, including the bars that mode 2
        // leaves.
        glClear(GL_COLOR_BUFFER_BIT);
        // Odd widths and chroma rows are not multiples of four bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // New storage has no picture in it, so the planes are uploaded even if the caller says the
        // frame is not fresh.
        if (frame.width() != m_textureWidth || frame.height() != m_textureHeight) {
            setupTextures(frame.width(), frame.height());
            m_verticesDirty = true;
            fresh = true;
        }
        // Has to follow setupTextures, whose recorded size decides the crop.
        if (m_verticesDirty && adjustVertices() == 0)
            m_verticesDirty = false;
        uploadPlanes(frame, fresh);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, indices);
    }

    // Runs after a failed prepare too, so the locations are looked up again and may be -1.
    const int position = m_program->attributeLocation("aPosition");
    const int texture = m_program->attributeLocation("aTextureCoord");
    if (position >= 0)
        glDisableVertexAttribArray(GLuint(position));
    if (texture >= 0)
        glDisableVertexAttribArray(GLuint(texture));
    for (int plane = 2; plane >= 0; --plane) {
        glActiveTexture(GLenum(GL_TEXTURE0 + plane));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    m_program->release();
    // Comes after the loop, which changes the active unit itself.
    glActiveTexture(GLenum(activeTexture));
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignment);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return result;
}
